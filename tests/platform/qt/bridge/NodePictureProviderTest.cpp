#include "platform/qt/bridge/NodePictureProvider.h"

#include "SmallScreenFixture.h"
#include "platform/qt/QtPictureCodec.h"

#include <QColor>
#include <QImage>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QTest>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(Kavelin_UiPlugin)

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

TEST_F(NodePictureProviderTest, ServesThePixelsOfTheShownPictureUntilTheSecondChangeAfterIt) {
    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    auto& proxy = Proxy("Liste/imgIcon");
    const QString source = proxy.pictureSource();
    ASSERT_TRUE(source.startsWith("image://picture/")) << source.toStdString();

    QSize size;
    const QImage served = provider.requestImage(ImageId(source), &size, QSize(300, 75));
    EXPECT_EQ(size, QSize(2, 1));
    EXPECT_EQ(served.pixelColor(0, 0), QColor(255, 0, 0, 255));
    EXPECT_EQ(served.pixelColor(1, 0), QColor(0, 0, 255, 128));

    // Replaced, it is still served: QML may ask for it while its next picture loads.
    image->SetPicture(MakePicture("apotheke_icon"));
    EXPECT_EQ(proxy.pictureSource(), "");
    EXPECT_FALSE(Served(source).isNull());
    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    EXPECT_TRUE(Served(source).isNull());
    // The image keeps the pixels it was given alive after the model let go of them.
    EXPECT_EQ(served.pixelColor(1, 0), QColor(0, 0, 255, 128));

    const QString shown = proxy.pictureSource();
    EXPECT_NE(shown, source);
    image->SetPicture(MakePicture("Kavelin", 1, 2, RedAndBlue));
    const QString last = proxy.pictureSource();
    panel->DestroyChild(image);
    EXPECT_TRUE(Served(shown).isNull());
    EXPECT_TRUE(Served(last).isNull());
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

// The app's own Image in a window, on an engine set up as the app sets up its own. It draws off the UI
// thread, so each check waits until the picture is drawn or has failed.
class ModelImageTest : public SmallScreenTest {
protected:
    ModelImageTest() {
        bridge.ServeTo(engine);
        QQmlComponent component(&engine);
        // Made as a file of the app's module would be, so its own types are at hand.
        component.setData("import QtQuick\n"
                          "Window { width: 450; height: 800\n"
                          "  ModelImage { width: 300; height: 75; widgetId: \"Liste/imgIcon\"; "
                          "description: \"Werbebanner\" } }",
                          QUrl("qrc:/Kavelin/Ui/ModelImageTestWindow.qml"));
        window.reset(component.create());
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        item = window ? window->findChild<QObject*>("Liste/imgIcon") : nullptr;
    }

    std::string Status() const {
        const auto status = item->metaObject()->enumerator(item->metaObject()->indexOfEnumerator("Status"));
        return status.valueToKey(item->property("status").toInt());
    }
    std::string StatusOnceDrawn() const {
        if (!QTest::qWaitFor([this] { return Status() != "Loading"; }, 10000))
            return "still loading";
        return Status();
    }
    QSize LoadedSize() const {
        return {item->property("implicitWidth").toInt(), item->property("implicitHeight").toInt()};
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> window;
    QObject* item = nullptr;
};

TEST_F(ModelImageTest, LoadsPixelsFromTheBridgeAgainForEachNewPictureAndOthersFromTheAssets) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(StatusOnceDrawn(), "Ready");
    EXPECT_EQ(item->property("source").toUrl(), QUrl("image://asset/apotheke_icon"));
    // Drawn at the size it is shown at: 300 canvas units in a window of 450 pixels of a 1440 canvas.
    EXPECT_EQ(item->property("sourceSize").toSize(), QSize(94, 24));

    image->SetPicture(MakePicture("Kavelin", 2, 1, RedAndBlue));
    EXPECT_EQ(StatusOnceDrawn(), "Ready");
    EXPECT_EQ(LoadedSize(), QSize(2, 1));

    // Same name, other pixels: not the cached picture.
    image->SetPicture(MakePicture("Kavelin", 1, 2, RedAndBlue));
    EXPECT_EQ(StatusOnceDrawn(), "Ready");
    EXPECT_EQ(LoadedSize(), QSize(1, 2));

    image->SetPicture(MakePicture("Kavelin", 3, 3, RedAndBlue));
    EXPECT_EQ(StatusOnceDrawn(), "Error");
}

// A banner that keeps its PNG is decoded at the size the Image shows it, its aspect kept, and never
// larger than its own: what the window holds of it is what it shows.
TEST_F(ModelImageTest, APictureThatKeepsItsPngIsDecodedAtTheSizeItIsShownAt) {
    ASSERT_NE(item, nullptr);
    QtPictureCodec codec;
    const auto kept = [&codec](int width, int height) {
        const std::vector<std::uint8_t> grey(static_cast<std::size_t>(width * height * 4), 128);
        return std::make_shared<const Picture>(
            *codec.KeepPng(codec.EncodePng({"", width, height, grey, {}}), "Partner"));
    };
    const struct {
        const char* what;
        QSize own;
        QSize loaded;
    } cases[] = {{"larger, wider", {600, 150}, {94, 23}},
                 {"larger, taller", {300, 150}, {48, 24}},
                 {"smaller", {40, 10}, {40, 10}}};
    for (const auto& [what, own, loaded] : cases) {
        image->SetPicture(kept(own.width(), own.height()));
        EXPECT_EQ(StatusOnceDrawn(), "Ready") << what;
        EXPECT_EQ(LoadedSize(), loaded) << what;
    }
}

} // namespace
