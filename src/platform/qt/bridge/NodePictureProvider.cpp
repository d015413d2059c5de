#include "platform/qt/bridge/NodePictureProvider.h"

#include "platform/qt/PictureImage.h"

#include <utility>

QString NodePictureProvider::SourceOf(std::uint64_t revision) {
    return QStringLiteral("image://%1/%2").arg(QLatin1String(Name)).arg(revision);
}

NodePictureProvider::NodePictureProvider(std::shared_ptr<const NodePictures> pictures)
    : QQuickImageProvider(QQmlImageProviderBase::Image)
    , pictures_(std::move(pictures)) {}

QImage NodePictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    bool isNumber = false;
    const auto revision = id.toULongLong(&isNumber);
    const auto picture = isNumber ? pictures_->Find(revision) : nullptr;
    // A PNG wins over raw pixels; an id that is no number or an unknown revision arrives as null
    // and takes the second branch.
    QImage image = picture && !picture->png.empty() ? DecodedPictureImage(*picture, requestedSize)
                                                    : SharedPictureImage(picture);
    if (size)
        *size = image.size();
    return image;
}
