#pragma once

#include "platform/qt/bridge/NodePictures.h"
#include "platform/qt/bridge/NodeProxy.h"
#include "screen/Screen.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

// What QML gets of the screen: the proxy of a widget by its id. It owns the proxies, one per live node,
// and lets each go when its node is destroyed. Whoever runs the screen sets the input hook.
class WidgetBridge : public QObject {
    Q_OBJECT

public:
    explicit WidgetBridge(Screen& screen, QObject* parent = nullptr);

    Screen& GetScreen() const { return screen_; }
    // The pictures with pixels that the proxies show, for the engine's NodePictureProvider.
    const std::shared_ptr<NodePictures>& Pictures() const { return pictures_; }

    // The proxy of the widget with this id, also of entries made from templates; null for an unknown
    // id. The same proxy while the node lives.
    Q_INVOKABLE NodeProxy* node(const QString& id);
    NodeProxy* ProxyFor(Node& node);

    // Runs after every click, edit, toggle or choice that QML sent into the model, so the runner can run
    // a frame at once.
    void SetOnInput(std::function<void()> onInput) { onInput_ = std::move(onInput); }
    void InputDelivered();

    // The node is being destroyed: its proxy goes once the event loop has delivered its last signals.
    void Release(const Node& node);

private:
    Screen& screen_;
    std::unordered_map<const Node*, NodeProxy*> proxies_;
    std::function<void()> onInput_;
    std::shared_ptr<NodePictures> pictures_ = std::make_shared<NodePictures>();
};
