#pragma once

#include "platform/Input.h"
#include "platform/qt/bridge/NodePictures.h"
#include "platform/qt/bridge/NodeProxy.h"
#include "screen/Screen.h"

#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <unordered_map>

class QJSEngine;
class QQmlEngine;

// What QML gets of the screen, as the singleton `Bridge`: the proxy of a widget by its id, and the
// window's touches and back key. It owns the proxies, one per live node, and lets each go when its node
// is destroyed. Whoever runs the screen makes the bridge, serves it to its engine and sets the input hooks.
class WidgetBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Bridge)
    QML_SINGLETON
    // The root canvas in canvas units: the reference width, the height of the window's shape. Set before
    // the screen starts, and not followed afterwards, as the layout is not.
    Q_PROPERTY(QSizeF canvasSize READ canvasSize CONSTANT FINAL)
    // The Panel names of the screen register in the order of their numbers: the window puts one Panel
    // on the canvas for each.
    Q_PROPERTY(QStringList screens READ screens CONSTANT FINAL)
    // How much larger than plain the user wants text (1.3 for 130 %): the pages' text sizes follow it.
    Q_PROPERTY(double fontScale READ fontScale CONSTANT FINAL)

public:
    explicit WidgetBridge(Screen& screen, QObject* parent = nullptr);

    // This bridge becomes the engine's `Bridge`, and the engine gets the image providers of the nodes'
    // pictures and of the app's assets; the engine never owns the bridge.
    void ServeTo(QQmlEngine& engine);
    // The bridge served to the engine, for QML; none when no bridge was.
    static WidgetBridge* create(QQmlEngine* engine, QJSEngine*);

    Screen& GetScreen() const { return screen_; }
    QSizeF canvasSize() const;
    QStringList screens() const;
    double fontScale() const { return fontScale_; }
    // Set before the engine loads its pages; they do not follow a later change.
    void SetFontScale(double scale) { fontScale_ = scale; }
    // The pictures with pixels that the proxies show, for the engine's NodePictureProvider.
    const std::shared_ptr<NodePictures>& Pictures() const { return pictures_; }

    // The proxy of the widget with this id, also of entries made from templates; null for an unknown
    // id, which is logged once as a warning of the "kavelin.bridge" category. The same proxy while the
    // node lives. The empty id asks for no widget: a control that a page shows only on some Panels.
    Q_INVOKABLE NodeProxy* node(const QString& id);
    NodeProxy* ProxyFor(Node& node);

    // One touch of the first finger or the mouse, in reference canvas pixels.
    Q_INVOKABLE void touchBegan(double x, double y) { SendTouch(TouchPhase::Began, x, y); }
    Q_INVOKABLE void touchMoved(double x, double y) { SendTouch(TouchPhase::Moved, x, y); }
    Q_INVOKABLE void touchEnded(double x, double y) { SendTouch(TouchPhase::Ended, x, y); }
    Q_INVOKABLE void back();

    // Where the window's touches and back key go.
    void SetWindowInput(std::function<void(const Touch&)> touch, std::function<void()> pressBack);
    // Runs after every click, edit, toggle or choice that QML sent into the model, so the runner can run
    // a frame at once.
    void SetOnInput(std::function<void()> onInput) { onInput_ = std::move(onInput); }
    void InputDelivered();

    // The node is being destroyed: its proxy goes once the event loop has delivered its last signals.
    void Release(const Node& node);

private:
    void SendTouch(TouchPhase phase, double x, double y);

    Screen& screen_;
    std::unordered_map<const Node*, NodeProxy*> proxies_;
    QSet<QString> unknownIds_;
    std::function<void(const Touch&)> touch_;
    std::function<void()> pressBack_;
    std::function<void()> onInput_;
    double fontScale_ = 1;
    std::shared_ptr<NodePictures> pictures_ = std::make_shared<NodePictures>();
};
