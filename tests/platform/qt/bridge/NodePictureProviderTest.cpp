#include "platform/qt/bridge/NodePictureProvider.h"

#include "SmallScreenFixture.h"

#include <QColor>
#include <QImage>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <memory>
#include <string>

namespace {

// An opaque red and a half-transparent blue, side by side.
const std::vector<std::uint8_t> RedAndBlue{255, 0, 0, 255, 0, 0, 255, 128};

class NodePictureProviderTest : public SmallScreenTest {
protected:
    // What QML asks the provider for: the source without its scheme and provider name.
    static QString ImageId(const QString& source) {
        return QUrl(source).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    }
    QImage Served(const QString& source) { return provider.requestImage(ImageId(source), nullptr, {}); }

    NodePictureProvider provider{bridge.Pictures()};
};

TEST_F(NodePictureProviderTest, ServesThePixelsOfTheShownPictureForAsLongAsItIsShown) {
    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    auto& proxy = Proxy("Liste/imgIcon");
    const QString source = proxy.pictureSource();
    ASSERT_TRUE(source.startsWith("image://picture/")) << source.toStdString();

    QSize size;
    const QImage served = provider.requestImage(ImageId(source), &size, QSize(300, 75));
    EXPECT_EQ(size, QSize(2, 1));
    EXPECT_EQ(served.pixelColor(0, 0), QColor(255, 0, 0, 255));
    EXPECT_EQ(served.pixelColor(1, 0), QColor(0, 0, 255, 128));

    image->SetPicture(MakePicture("apotheke_icon"));
    EXPECT_EQ(proxy.pictureSource(), "");
    EXPECT_TRUE(Served(source).isNull());
    // The image keeps the pixels it was given alive after the model let go of them.
    EXPECT_EQ(served.pixelColor(1, 0), QColor(0, 0, 255, 128));

    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    const QString shown = proxy.pictureSource();
    EXPECT_NE(shown, source);
    panel->DestroyChild(image);
    EXPECT_TRUE(Served(shown).isNull());
}

TEST_F(NodePictureProviderTest, PixelsThatDoNotMatchTheirSizeAndUnknownIdsServeNothing) {
    const struct {
        const char* what;
        PictureRef picture;
    } broken[] = {
        {"too few bytes", MakePicture("Kavelin", 2, 2, RedAndBlue)},
        {"too many bytes", MakePicture("Kavelin", 1, 1, RedAndBlue)},
        {"no size", MakePicture("Kavelin", 0, 0, RedAndBlue)},
        {"negative size", MakePicture("Kavelin", -2, -1, RedAndBlue)},
        {"too wide", MakePicture("Kavelin", 1 << 30, 1, RedAndBlue)},
    };
    for (const auto& [what, picture] : broken) {
        image->SetPicture(picture);
        const QString source = Proxy("Liste/imgIcon").pictureSource();
        EXPECT_FALSE(source.isEmpty()) << what;
        EXPECT_TRUE(Served(source).isNull()) << what;
    }
    for (const char* id : {"", "picture", "-1", "18446744073709551615", "1/2"})
        EXPECT_TRUE(provider.requestImage(id, nullptr, {}).isNull()) << id;
}

// The app's own Image, on an engine set up as the app sets up its own.
class ModelImageTest : public SmallScreenTest {
protected:
    ModelImageTest() {
        bridge.ServeTo(engine);
        engine.addImageProvider(NodePictureProvider::Name, new NodePictureProvider(bridge.Pictures()));
        QQmlComponent component(&engine, QUrl::fromLocalFile(KAVELIN_UI_SOURCE_DIR "/ModelImage.qml"));
        item.reset(component.createWithInitialProperties(
            {{"widgetId", "Liste/imgIcon"}, {"description", "Werbebanner"}}));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    }

    std::string Status() const {
        const auto status = item->metaObject()->enumerator(item->metaObject()->indexOfEnumerator("Status"));
        return status.valueToKey(item->property("status").toInt());
    }
    QSize LoadedSize() const {
        return {item->property("implicitWidth").toInt(), item->property("implicitHeight").toInt()};
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> item;
};

TEST_F(ModelImageTest, LoadsPixelsFromTheBridgeAgainForEachNewPictureAndOthersFromTheAssets) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Status(), "Ready");
    EXPECT_TRUE(item->property("source").toUrl().path().endsWith("/pictures/apotheke_icon.svg"));

    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(LoadedSize(), QSize(2, 1));

    // Same name, other pixels: not the cached picture.
    image->SetPicture(MakePicture("Kavelin", 1, 2, RedAndBlue));
    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(LoadedSize(), QSize(1, 2));

    image->SetPicture(MakePicture("Kavelin", 3, 3, RedAndBlue));
    EXPECT_EQ(Status(), "Error");
}

} // namespace
