#pragma once

#include <QQuickImageProvider>
#include <QString>

// Serves the app's own pictures (the vector assets shipped with the QML module) to QML's Image, drawn at
// the size asked for. Read here by the SVG plugin alone: through an Image's file URL, Qt loads every
// image format plugin it has the first time a picture file is read.
class AssetPictureProvider : public QQuickImageProvider {
public:
    // The name the provider is added to the engine under; a picture's source is "image://asset/NAME".
    static constexpr auto Name = "asset";

    AssetPictureProvider();

    // The picture of that name fitted into the requested size, its aspect kept; at its own size when no
    // size is asked for. A null image for a name that is no asset.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
