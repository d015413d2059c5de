#include "platform/qt/bridge/NodeProxy.h"

#include "platform/qt/bridge/ChildrenModel.h"
#include "platform/qt/bridge/NodePictureProvider.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/widgets/Widgets.h"

#include <utility>

NodeProxy::NodeProxy(Node& node, WidgetBridge& bridge)
    : QObject(&bridge)
    , node_(&node)
    , bridge_(bridge)
    , shown_(SnapshotOf(node))
    , changedToken_(node.Changed().Add([this] { FollowNode(); }))
    , destroyedToken_(node.Destroyed().Add([this] { LetGoOfNode(); }))
    , pictures_(bridge.Pictures()) {
    ShowPicture(shown_.pictureRef);
}

NodeProxy::~NodeProxy() {
    pictures_->Remove(pictureRevision_);
    pictures_->Remove(replacedRevision_);
    if (!node_)
        return;
    node_->Changed().Remove(changedToken_);
    node_->Destroyed().Remove(destroyedToken_);
}

ChildrenModel* NodeProxy::childrenModel() {
    if (!children_)
        children_ = new ChildrenModel(node_, bridge_, this);
    return children_;
}

void NodeProxy::FollowNode() {
    Emit(Update(SnapshotOf(*node_)));
    if (children_)
        children_->Sync();
}

void NodeProxy::LetGoOfNode() {
    auto* node = node_;
    node_ = nullptr;
    // The children are still alive now, so the rows can go before anyone reads them again.
    if (children_)
        children_->Clear();
    // A binding that ran now would read a tree in the middle of deleting: the signals wait for the loop.
    QMetaObject::invokeMethod(
        this, [this, changed = Update(NodeSnapshot{})] { Emit(changed); }, Qt::QueuedConnection);
    // Gone, the node shows nothing any more: not even the picture it showed before.
    pictures_->Remove(std::exchange(replacedRevision_, 0));
    bridge_.Release(*node);
}

std::vector<NodeProxy::Signal> NodeProxy::Update(NodeSnapshot now) {
    std::vector<Signal> changed;
    const auto compare = [&](auto NodeSnapshot::*property, Signal signal) {
        if (!(now.*property == shown_.*property))
            changed.push_back(signal);
    };
    compare(&NodeSnapshot::valid, &NodeProxy::validChanged);
    compare(&NodeSnapshot::id, &NodeProxy::idChanged);
    compare(&NodeSnapshot::kind, &NodeProxy::kindChanged);
    compare(&NodeSnapshot::name, &NodeProxy::nameChanged);
    compare(&NodeSnapshot::active, &NodeProxy::activeChanged);
    compare(&NodeSnapshot::size, &NodeProxy::sizeChanged);
    compare(&NodeSnapshot::position, &NodeProxy::positionChanged);
    compare(&NodeSnapshot::scale, &NodeProxy::scaleChanged);
    compare(&NodeSnapshot::text, &NodeProxy::textChanged);
    compare(&NodeSnapshot::placeholder, &NodeProxy::placeholderChanged);
    compare(&NodeSnapshot::color, &NodeProxy::colorChanged);
    compare(&NodeSnapshot::interactable, &NodeProxy::interactableChanged);
    compare(&NodeSnapshot::state, &NodeProxy::stateChanged);
    compare(&NodeSnapshot::shown, &NodeProxy::shownChanged);
    compare(&NodeSnapshot::animated, &NodeProxy::animatedChanged);
    compare(&NodeSnapshot::selected, &NodeProxy::selectedChanged);
    compare(&NodeSnapshot::listInView, &NodeProxy::listInViewChanged);
    compare(&NodeSnapshot::triggers, &NodeProxy::triggersChanged);
    compare(&NodeSnapshot::picture, &NodeProxy::pictureChanged);
    compare(&NodeSnapshot::options, &NodeProxy::optionsChanged);
    compare(&NodeSnapshot::value, &NodeProxy::valueChanged);
    compare(&NodeSnapshot::isOn, &NodeProxy::isOnChanged);
    compare(&NodeSnapshot::alpha, &NodeProxy::alphaChanged);
    if (now.pictureRef != shown_.pictureRef && ShowPicture(now.pictureRef))
        changed.push_back(&NodeProxy::pictureSourceChanged);
    shown_ = std::move(now);
    return changed;
}

void NodeProxy::Emit(const std::vector<Signal>& changed) {
    for (const auto signal : changed)
        (this->*signal)();
}

bool NodeProxy::ShowPicture(const PictureRef& picture) {
    // The picture shown before stays servable until the next change: QML loads pictures off the UI
    // thread and may ask for it after it was replaced (the banner bar keeps the banner before in view
    // until the next one is drawn).
    pictures_->Remove(replacedRevision_);
    replacedRevision_ = pictureRevision_;
    // Pictures without pixels or a PNG are the ones QML has among its assets.
    const bool served = picture && (!picture->rgba.empty() || !picture->png.empty());
    pictureRevision_ = served ? pictures_->Add(picture) : 0;
    QString source = pictureRevision_ != 0 ? NodePictureProvider::SourceOf(pictureRevision_) : QString();
    if (source == pictureSource_)
        return false;
    pictureSource_ = std::move(source);
    return true;
}

bool NodeProxy::click() {
    auto* button = NodeAs<Button>();
    if (!button)
        return false;
    const bool reached = button->Click();
    bridge_.InputDelivered();
    return reached;
}

void NodeProxy::setText(const QString& text) {
    if (auto* input = NodeAs<TextInput>()) {
        input->SetText(text.toStdString());
        bridge_.InputDelivered();
    }
}

void NodeProxy::setIsOn(bool isOn) {
    if (auto* toggle = NodeAs<Toggle>()) {
        toggle->SetIsOn(isOn);
        bridge_.InputDelivered();
    }
}

void NodeProxy::setValue(int value) {
    if (auto* dropDown = NodeAs<DropDown>()) {
        dropDown->SetValue(value);
        bridge_.InputDelivered();
    }
}
