#include "platform/qt/bridge/AssetPictureProvider.h"

#include <QImageReader>
#include <QRegularExpression>

namespace {

// Names only: a source never reaches outside the asset folder.
bool IsAssetName(const QString& id) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    return name.match(id).hasMatch();
}

QSize DrawnSize(QSize own, const QSize& requested) {
    if (requested.width() > 0 && requested.height() > 0)
        own.scale(requested, Qt::KeepAspectRatio);
    else if (requested.width() > 0)
        own.scale(requested.width(), own.height() * requested.width() / own.width(), Qt::IgnoreAspectRatio);
    else if (requested.height() > 0)
        own.scale(own.width() * requested.height() / own.height(), requested.height(), Qt::IgnoreAspectRatio);
    return own;
}

} // namespace

AssetPictureProvider::AssetPictureProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image) {}

QImage AssetPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image;
    if (IsAssetName(id)) {
        // Read by the SVG plugin alone: a reader left to find the format asks every plugin Qt has.
        QImageReader reader(QStringLiteral(":/Kavelin/Ui/pictures/%1.svg").arg(id), "svg");
        reader.setAutoDetectImageFormat(false);
        const QSize own = reader.size();
        if (!own.isEmpty()) {
            reader.setScaledSize(DrawnSize(own, requestedSize));
            image = reader.read();
        }
    }
    if (size)
        *size = image.size();
    return image;
}
