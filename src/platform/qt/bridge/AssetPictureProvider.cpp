#include "platform/qt/bridge/AssetPictureProvider.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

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
        QSvgRenderer renderer(QStringLiteral(":/Kavelin/Ui/pictures/%1.svg").arg(id));
        const QSize own = renderer.defaultSize();
        if (renderer.isValid() && !own.isEmpty()) {
            image = QImage(DrawnSize(own, requestedSize), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
        }
    }
    if (size)
        *size = image.size();
    return image;
}
