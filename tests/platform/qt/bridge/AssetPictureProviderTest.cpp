#include "platform/qt/bridge/AssetPictureProvider.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetPictureProviderTest, DrawsTheAssetFittedIntoTheRequestedSizeWithItsAspectKept) {
    AssetPictureProvider provider;
    const struct {
        const char* asset;
        QSize requested;
        QSize drawn;
    } cases[] = {
        {"apotheke_icon", {}, {256, 256}},             // its own size
        {"apotheke_icon", {94, 24}, {24, 24}},         // square into a wide box
        {"Ersatzwerbebanner", {400, 400}, {400, 100}}, // wide into a square box
        {"Ersatzwerbebanner", {720, 0}, {720, 180}},   // only a width asked for
        {"Ersatzwerbebanner", {0, 90}, {360, 90}},     // only a height asked for
    };
    for (const auto& [asset, requested, drawn] : cases) {
        QSize reported;
        const QImage image = provider.requestImage(asset, &reported, requested);
        EXPECT_EQ(image.size(), drawn) << asset << " at " << requested.width() << "x" << requested.height();
        EXPECT_EQ(reported, drawn) << asset;
    }
    // Drawn, not blank: the red of the pharmacy's circle in the middle.
    EXPECT_EQ(provider.requestImage("apotheke_icon", nullptr, {}).pixelColor(128, 40), QColor("#e30613"));
}

TEST(AssetPictureProviderTest, ANameThatIsNoAssetServesNothing) {
    AssetPictureProvider provider;
    for (const char* id : {"", "no_such_picture", "../pictures/apotheke_icon", "apotheke_icon.svg",
                           "pictures/apotheke_icon", ":/Kavelin/Ui/pictures/apotheke_icon"}) {
        QSize reported(1, 1);
        EXPECT_TRUE(provider.requestImage(id, &reported, {}).isNull()) << id;
        EXPECT_TRUE(reported.isEmpty()) << id;
    }
}

} // namespace
