#include "ads/AdsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class BannerRotationTest : public AdsFixture {
protected:
    // The region's advertisers in stored order.
    const std::vector<std::string> region5{"Bäckerei", "Optik", "Tischlerei"};

    // The region's banners from position `start` on, wrapping, `count` of them.
    std::vector<std::string> FromPosition(std::size_t start, std::size_t count) const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(region5[(start + i) % region5.size()]);
        return names;
    }
};

TEST_F(BannerRotationTest, ShowsTheRegionsBannersEverySevenSecondsFromARandomStart) {
    WriteBanners({"Bäckerei", "Fremd", "Optik", "Tischlerei"});
    std::vector<std::size_t> starts;
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        platform.random = SimRandom(seed);
        const auto start = static_cast<std::size_t>(SimRandom(seed).Range(0, 3));
        StartAndSettle();
        EXPECT_EQ(BannersOverSteps(3), FromPosition(start, 4)) << "seed " << seed;
        starts.push_back(start);
    }
    // The start is drawn, not fixed.
    std::ranges::sort(starts);
    EXPECT_GT(std::ranges::unique(starts).begin() - starts.begin(), 1);
}

TEST_F(BannerRotationTest, WithoutRegionOrAdvertisersTheBarKeepsItsPicture) {
    // No region selected: nothing is scheduled.
    store.DeleteKey(StoredKeys::Region);
    StartAndSettle();
    EXPECT_EQ(BannersOverSteps(2), std::vector<std::string>(3, Placeholder));
    EXPECT_TRUE(RequestsOf(ServerProtocol::BannerPath("Bäckerei")).empty());

    // A region without advertisers: the steps run and change nothing.
    StorageController::SetRegion("9");
    EventController::FireRegionUpdated();
    platform.clock.RunDue();
    EXPECT_EQ(BannersOverSteps(2), std::vector<std::string>(3, Placeholder));
}

TEST_F(BannerRotationTest, ALateBannerTakesThePlaceholdersPlaceOnScreenOrOnItsNextTurn) {
    platform.random = SimRandom(1);
    const auto start = static_cast<std::size_t>(SimRandom(1).Range(0, 3));
    StartAndSettle();
    ASSERT_EQ(PictureName(Banner), Placeholder);
    const auto onScreen = region5[start];
    const auto next = region5[(start + 1) % 3];

    // The banner of the advertiser whose placeholder is on screen shows at once.
    BannerArrives(onScreen);
    EXPECT_EQ(PictureName(Banner), onScreen);

    // Another one waits for its turn.
    platform.clock.advance(3);
    BannerArrives(next);
    EXPECT_EQ(PictureName(Banner), onScreen);
    platform.clock.advance(4);
    EXPECT_EQ(PictureName(Banner), next);
}

TEST_F(BannerRotationTest, AMissingBannerIsAskedForEachTimeItsPlaceholderComesOnScreenOnline) {
    WriteBanners({"Bäckerei", "Tischlerei"});
    SetOnline();
    platform.http.Fail(ServerProtocol::BannerPath("Optik"), "Not found");
    StartAndSettle();
    const auto asked = RequestsOf(ServerProtocol::BannerPath("Optik")).size();
    EXPECT_GE(asked, 1U);

    BannersOverSteps(3); // one pass: Optik's turn comes once
    EXPECT_EQ(RequestsOf(ServerProtocol::BannerPath("Optik")).size(), asked + 1);
    platform.reachability.Set(Reachability::NotReachable);
    BannersOverSteps(3);
    EXPECT_EQ(RequestsOf(ServerProtocol::BannerPath("Optik")).size(), asked + 1);
    EXPECT_TRUE(RequestsOf(ServerProtocol::BannerPath("Bäckerei")).empty());
}

// A stored file is kept without decoding it, so it is checked whole: a cut or damaged one shows no empty
// picture but the placeholder, and is asked for again.
TEST_F(BannerRotationTest, ACutOrDamagedStoredBannerIsThePlaceholderAndIsAskedForAgain) {
    WriteBanners({"Bäckerei", "Optik", "Tischlerei"});
    const auto png = platform.pictures.EncodePng({"Optik", 2, 1, std::vector<std::uint8_t>(8, 200), {}});
    auto damaged = png;
    damaged[damaged.size() / 2] ^= 0x10;
    ASSERT_TRUE(platform.dataDirectory.WriteAtomically("Optik.png", png.substr(0, png.size() - 16)));
    ASSERT_TRUE(platform.dataDirectory.WriteAtomically("Tischlerei.png", damaged));
    SetOnline();
    for (const auto* name : {"Optik", "Tischlerei"})
        platform.http.Fail(ServerProtocol::BannerPath(name), "Not found");
    platform.random = SimRandom(1);
    StartAndSettle();
    auto shown = BannersOverSteps(2);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bäckerei", Placeholder, Placeholder}));
    for (const auto* name : {"Optik", "Tischlerei"})
        EXPECT_FALSE(RequestsOf(ServerProtocol::BannerPath(name)).empty()) << name;
}

TEST_F(BannerRotationTest, ARebuildWhileReadsAreInFlightPutsEveryBannerAtItsAdvertisersNewPlace) {
    StoreInserenten("1,5,Bäckerei,1,;3,5,Optik,3,;4,5,Tischlerei,4,;10,5,Metzgerei,10,;11,5,Gärtnerei,11,;"
                    "2,7,Fremd,2,");
    WriteBanners({"Bäckerei", "Optik", "Tischlerei", "Metzgerei", "Gärtnerei", "Fremd"});
    Start(); // the five reads are in flight
    // A new list as an update brings it; its banners are stored again, but for Fremd's: an old read
    // put at its old position would show in Fremd's place.
    StoreInserenten("11,7,Gärtnerei,11,;2,7,Fremd,2,;3,7,Optik,3,;1,5,Bäckerei,1,");
    WriteBanners({"Gärtnerei", "Optik", "Bäckerei"});
    StorageController::SetRegion("7");
    EventController::FireRegionUpdated();
    platform.clock.RunDue();

    const std::vector<std::string> region7{"Gärtnerei", Placeholder, "Optik"};
    const auto shown = BannersOverSteps(3);
    const auto start = std::ranges::find(region7, shown.front()) - region7.begin();
    ASSERT_LT(start, 3) << shown.front();
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], region7[(static_cast<std::size_t>(start) + i) % 3]) << "step " << i;
}

} // namespace
