#include "platform/qt/bridge/WidgetBridge.h"

WidgetBridge::WidgetBridge(Screen& screen, QObject* parent)
    : QObject(parent)
    , screen_(screen) {}

NodeProxy* WidgetBridge::node(const QString& id) {
    auto* found = screen_.Find(id.toStdString());
    return found ? ProxyFor(*found) : nullptr;
}

NodeProxy* WidgetBridge::ProxyFor(Node& node) {
    auto& proxy = proxies_[&node];
    if (!proxy)
        proxy = new NodeProxy(node, *this);
    return proxy;
}

void WidgetBridge::InputDelivered() {
    if (onInput_)
        onInput_();
}

void WidgetBridge::Release(const Node& node) {
    if (const auto found = proxies_.find(&node); found != proxies_.end()) {
        found->second->deleteLater();
        proxies_.erase(found);
    }
}
