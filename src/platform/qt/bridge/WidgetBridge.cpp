/*
 * Connects a Screen's node tree to QML. ServeTo stores the bridge as a property of the engine, and
 * create reads it back when QML first asks for the singleton. Lookups go from id to node to a
 * proxy cached by the node's address, until Release drops it. In the other direction, touches and
 * the back key go out through hooks, and do nothing while none are set.
 */
#include "platform/qt/bridge/WidgetBridge.h"

#include "ads/ScreenTable.h"
#include "platform/qt/bridge/AssetPictureProvider.h"
#include "platform/qt/bridge/NodePictureProvider.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(bridgeLog, "kavelin.bridge")

namespace {

// Where an engine keeps the bridge it serves: each engine has its own, and none outlives its owner.
constexpr const char* ServedBridge = "kavelinWidgetBridge";

} // namespace

WidgetBridge::WidgetBridge(Screen& screen, QObject* parent)
    : QObject(parent)
    , screen_(screen) {}

void WidgetBridge::ServeTo(QQmlEngine& engine) {
    // The engine would otherwise take ownership of the singleton that create returns and delete
    // it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine.setProperty(ServedBridge, QVariant::fromValue(static_cast<QObject*>(this)));
    // The engine takes ownership of the image providers, so they are not deleted here.
    engine.addImageProvider(NodePictureProvider::Name, new NodePictureProvider(pictures_));
    engine.addImageProvider(AssetPictureProvider::Name, new AssetPictureProvider);
}

WidgetBridge* WidgetBridge::create(QQmlEngine* engine, QJSEngine*) {
    return qobject_cast<WidgetBridge*>(engine->property(ServedBridge).value<QObject*>());
}

QSizeF WidgetBridge::canvasSize() const {
    const auto size = screen_.Root().Rect().size;
    return {size.x, size.y};
}

QStringList WidgetBridge::screens() const {
    QStringList names;
    for (const auto& row : ScreenTable)
        names.append(QString::fromUtf8(row.panelName.data(), static_cast<qsizetype>(row.panelName.size())));
    return names;
}

NodeProxy* WidgetBridge::node(const QString& id) {
    if (id.isEmpty())
        return nullptr;
    if (auto* found = screen_.Find(id.toStdString()))
        return ProxyFor(*found);
    // Remembered because a binding may ask again each time it is evaluated. The tree is searched
    // first, so an id reported once is still found if its widget appears later.
    if (!unknownIds_.contains(id)) {
        unknownIds_.insert(id);
        qCWarning(bridgeLog).noquote() << "no widget with the id" << id;
    }
    return nullptr;
}

NodeProxy* WidgetBridge::ProxyFor(Node& node) {
    // A first request inserts a null entry, which is filled in place through the reference.
    auto& proxy = proxies_[&node];
    if (!proxy)
        proxy = new NodeProxy(node, *this);
    return proxy;
}

void WidgetBridge::back() {
    if (pressBack_)
        pressBack_();
}

void WidgetBridge::SetWindowInput(std::function<void(const Touch&)> touch, std::function<void()> pressBack) {
    touch_ = std::move(touch);
    pressBack_ = std::move(pressBack);
}

void WidgetBridge::InputDelivered() {
    if (onInput_)
        onInput_();
}

void WidgetBridge::Release(const Node& node) {
    if (const auto found = proxies_.find(&node); found != proxies_.end()) {
        found->second->deleteLater();
        // Erased at once although the proxy lives on until the event loop deletes it: a new node
        // could get the same address and must not be given the old proxy.
        proxies_.erase(found);
    }
}

void WidgetBridge::SendTouch(TouchPhase phase, double x, double y) {
    if (touch_)
        touch_({phase, static_cast<float>(x), static_cast<float>(y)});
}
