// The banners in the window: a rotation step draws its banner once, at the size the bar shows it, and
// leaves nothing that moves on; the list of all advertisers lets go of its banners once it is closed.
#include "WindowAppFixture.h"
#include "WindowSettling.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtPictureCodec.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/widgets/Widgets.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A banner of the demo's size and shape, as the data folder holds it.
std::string BannerPng(std::uint8_t grey) {
    QtPictureCodec codec;
    // Four bytes for each of the 600 by 150 pixels, 360000 in all, each set to `grey`.
    return codec.EncodePng({"", 600, 150, std::vector<std::uint8_t>(600 * 150 * 4, grey), {}});
}

// Three advertisers in the selected region, their banners stored.
void ThreeAdvertisers(KeyValueStore& store, const std::filesystem::path& files) {
    // Marks the first start as done, since its setup would store regions of its own.
    store.SetInt(StoredKeys::IsFirstStart, 0);
    store.SetString(StoredKeys::Regionen, "5,Salzburg");
    store.SetString(StoredKeys::Region, "5");
    std::string inserenten;
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Partner " + std::to_string(i);
        // An entry is id, region id, name, phone number and website, ended by a semicolon. The
        // second one starts "102,5,Partner 2", and its 5 matches the region selected above.
        inserenten += std::to_string(100 + i) + ",5," + name + ",0662 1,https://partner.example;";
        // The banner's file is named after the advertiser. The stream is a temporary, so the file
        // is closed and complete when the statement ends.
        std::ofstream(files / (name + ".png"), std::ios::binary)
            << BannerPng(static_cast<std::uint8_t>(60 * i));
    }
    store.SetString(StoredKeys::Inserenten, inserenten);
}

class BannerWindowTest : public ::testing::Test {
protected:
    Screen& ScreenOfWindow() {
        return WidgetBridge::create(qmlEngine(window.app->Window()), nullptr)->GetScreen();
    }
    // The Images of the items below `parent`.
    static std::vector<QQuickItem*> ImagesBelow(QQuickItem& parent) {
        std::vector<QQuickItem*> images;
        for (auto* child : parent.childItems()) {
            // QML may give an item a generated subclass, so the test is for inheritance and not
            // for the exact class name.
            if (child->inherits("QQuickImage"))
                images.push_back(child);
            const auto below = ImagesBelow(*child);
            images.insert(images.end(), below.begin(), below.end());
        }
        return images;
    }
    // In Qt Quick 1 is Image.Ready; an image without a source has the status Null and does not
    // count.
    static bool IsReady(const QQuickItem& image) { return image.property("status").toInt() == 1; }
    static bool HasSource(const QQuickItem& image) { return !image.property("source").toUrl().isEmpty(); }
    bool Settled() { return FirstUnsettled(*window.app->Window()) == nullptr; }

    WindowAppFixture window{{}, ThreeAdvertisers};
};

TEST_F(BannerWindowTest, ARotationStepDrawsItsBannerAtTheShownSizeAndNothingMovesOnceItIsDrawn) {
    ASSERT_TRUE(window.started);
    auto* bar = WindowAppFixture::FindItem(*window.app->Window()->contentItem(), "Main/btnAd");
    ASSERT_NE(bar, nullptr);
    // The start has to come to rest first, so that movement found later belongs to the step.
    ASSERT_TRUE(DriveEventsUntil([&] { return Settled(); }));

    // The step as the rotation takes it: the bar's image shows the next advertiser's banner.
    auto* imgAd = dynamic_cast<Image*>(ScreenOfWindow().Find("Main/imgAd"));
    ASSERT_NE(imgAd, nullptr);
    QtPictureCodec codec;
    imgAd->SetPicture(std::make_shared<const Picture>(*codec.KeepPng(BannerPng(250), "Partner 9")));
    QQuickItem* front = nullptr;
    ASSERT_TRUE(DriveEventsUntil([&] {
        for (auto* layer : ImagesBelow(*bar))
            if (layer->z() > 0 && IsReady(*layer))
                front = layer;
        return front && front->property("source").toString().startsWith("image://picture/");
    }));
    // Checked with no events driven since the banner was ready, so an animation still running then
    // is caught. The message is built on failure alone, when there is an unsettled item to name.
    EXPECT_TRUE(Settled()) << FirstUnsettled(*window.app->Window())->metaObject()->className();
    const QSize shown = front->property("sourceSize").toSize();
    // The implicit size is that of the loaded picture, sourceSize the size asked for. A 600 by 150
    // banner fitted into 300 by 100 would come out as 300 by 75, so the width has to match while
    // the height may be smaller.
    EXPECT_EQ(front->property("implicitWidth").toInt(), shown.width());
    EXPECT_LE(front->property("implicitHeight").toInt(), shown.height());
}

TEST_F(BannerWindowTest, TheListOfAllAdvertisersLetsGoOfItsBannersOnceItIsClosed) {
    ASSERT_TRUE(window.started);
    auto* open = dynamic_cast<Button*>(ScreenOfWindow().Find("Main/btnAlleInserenten"));
    ASSERT_NE(open, nullptr);
    open->Click();
    QQuickItem* page = nullptr;
    // Looks the page up anew on each call, since it may not exist right after the click, and
    // leaves it in `page` for the wait after going back.
    const auto banners = [&] {
        page = WindowAppFixture::FindItem(*window.app->Window()->contentItem(), "AlleInserenten");
        std::vector<QQuickItem*> rows;
        for (auto* image : page ? ImagesBelow(*page) : std::vector<QQuickItem*>{})
            if (image->objectName().startsWith("AlleInserenten/transformAlleInserentenContent/"))
                rows.push_back(image);
        return rows;
    };
    ASSERT_TRUE(DriveEventsUntil([&] {
        const auto shown = banners();
        // The count matters: all_of is true for an empty list, which would end the wait before any
        // row is there.
        return shown.size() == 3 && std::ranges::all_of(shown, [](QQuickItem* image) {
                   return HasSource(*image) && IsReady(*image);
               });
    }));

    WidgetBridge::create(qmlEngine(window.app->Window()), nullptr)->back();
    ASSERT_TRUE(DriveEventsUntil([&] { return !page->isVisible(); }));
    // The rows are collected again, as they may have changed on closing; rows that are gone hold
    // no banner, so an empty list passes.
    for (auto* image : banners())
        EXPECT_FALSE(HasSource(*image)) << image->objectName().toStdString();
}

} // namespace
