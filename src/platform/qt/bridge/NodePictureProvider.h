#pragma once

#include "platform/qt/bridge/NodePictures.h"

#include <QQuickImageProvider>
#include <QString>
#include <cstdint>
#include <memory>

// Serves the pixels of the pictures that nodes show to QML's Image, by the source a proxy reports.
// Pictures with pixels are served at their own size, and the Image scales them; a picture that keeps its
// PNG is decoded at the size the Image asks for, so what QML holds of a banner is what it shows.
class NodePictureProvider : public QQuickImageProvider {
public:
    // The name the provider is added to the engine under.
    static constexpr auto Name = "picture";
    static QString SourceOf(std::uint64_t revision);

    explicit NodePictureProvider(std::shared_ptr<const NodePictures> pictures);

    // A null image for a revision no longer shown and for pixels that do not match their size.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const NodePictures> pictures_;
};
