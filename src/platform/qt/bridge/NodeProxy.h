#pragma once

#include "platform/qt/bridge/NodePictures.h"
#include "platform/qt/bridge/NodeSnapshot.h"
#include "platform/widgets/Node.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>
#include <vector>

class ChildrenModel;
class WidgetBridge;

// One widget of the model as QML sees it. It reports what it last read from the node and signals a
// property only when that property's value really changed. Once the node is destroyed the proxy is
// invalid, every property reads as empty, and the inputs do nothing.
class NodeProxy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A widget's proxy comes from Bridge.node(id).")
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    Q_PROPERTY(QString id READ id NOTIFY idChanged FINAL)
    Q_PROPERTY(QString kind READ kind NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(QVector3D scale READ scale NOTIFY scaleChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged FINAL)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    // False while a Panel shown fast is on screen: it comes and goes without animation.
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged FINAL)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(int listInView READ listInView NOTIFY listInViewChanged FINAL)
    Q_PROPERTY(QStringList triggers READ triggers NOTIFY triggersChanged FINAL)
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged FINAL)
    // Where QML loads a picture with pixels from; empty for a picture drawn from the assets by its name.
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY pictureSourceChanged FINAL)
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged FINAL)
    Q_PROPERTY(int value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged FINAL)
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged FINAL)
    Q_PROPERTY(ChildrenModel* children READ childrenModel CONSTANT FINAL)
    // The meta-type of the children property needs the whole class.
    Q_MOC_INCLUDE("platform/qt/bridge/ChildrenModel.h")

public:
    NodeProxy(Node& node, WidgetBridge& bridge);
    NodeProxy(const NodeProxy&) = delete;
    NodeProxy& operator=(const NodeProxy&) = delete;
    ~NodeProxy() override;

    bool valid() const { return shown_.valid; }
    QString id() const { return shown_.id; }
    QString kind() const { return shown_.kind; }
    QString name() const { return shown_.name; }
    bool active() const { return shown_.active; }
    QSizeF size() const { return shown_.size; }
    QVector3D position() const { return shown_.position; }
    QVector3D scale() const { return shown_.scale; }
    QString text() const { return shown_.text; }
    QString placeholder() const { return shown_.placeholder; }
    QColor color() const { return shown_.color; }
    bool interactable() const { return shown_.interactable; }
    QString state() const { return shown_.state; }
    bool shown() const { return shown_.shown; }
    bool animated() const { return shown_.animated; }
    bool selected() const { return shown_.selected; }
    int listInView() const { return shown_.listInView; }
    QStringList triggers() const { return shown_.triggers; }
    QString picture() const { return shown_.picture; }
    QString pictureSource() const { return pictureSource_; }
    QStringList options() const { return shown_.options; }
    int value() const { return shown_.value; }
    bool isOn() const { return shown_.isOn; }
    double alpha() const { return shown_.alpha; }
    // Made on first use: most widgets are never asked for their children.
    ChildrenModel* childrenModel();

    // The node, or none once it is destroyed.
    Node* GetNode() const { return node_; }

    // A press of the button; true when it reached a handler.
    Q_INVOKABLE bool click();
    // The user's edit of a text input.
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setIsOn(bool isOn);
    // The user's choice in a drop-down, by index.
    Q_INVOKABLE void setValue(int value);

signals:
    void validChanged();
    void idChanged();
    void kindChanged();
    void nameChanged();
    void activeChanged();
    void sizeChanged();
    void positionChanged();
    void scaleChanged();
    void textChanged();
    void placeholderChanged();
    void colorChanged();
    void interactableChanged();
    void stateChanged();
    void shownChanged();
    void animatedChanged();
    void selectedChanged();
    void listInViewChanged();
    void triggersChanged();
    void pictureChanged();
    void pictureSourceChanged();
    void optionsChanged();
    void valueChanged();
    void isOnChanged();
    void alphaChanged();

private:
    using Signal = void (NodeProxy::*)();

    void FollowNode();
    void LetGoOfNode();
    // Keeps `now` as what is reported; gives the signals of the properties whose value differs.
    std::vector<Signal> Update(NodeSnapshot now);
    void Emit(const std::vector<Signal>& changed);
    // Shows the picture's pixels under a new revision, or none; true when the source changed.
    bool ShowPicture(const PictureRef& picture);
    template <typename Widget> Widget* NodeAs() const { return dynamic_cast<Widget*>(node_); }

    Node* node_;
    WidgetBridge& bridge_;
    NodeSnapshot shown_;
    Notifier<>::Token changedToken_;
    Notifier<>::Token destroyedToken_;
    ChildrenModel* children_ = nullptr;
    // Held by the proxy too: the bridge's members go before its child objects do.
    std::shared_ptr<NodePictures> pictures_;
    std::uint64_t pictureRevision_ = 0;
    std::uint64_t replacedRevision_ = 0;
    QString pictureSource_;
};
