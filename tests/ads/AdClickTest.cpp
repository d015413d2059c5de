#include "ads/AdsFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct ShownDetails {
    void Shown(const Inserent& inserent) { ids.push_back(inserent.Id); }
    std::vector<std::string> ids;
};

// Taps on the banner bar and on the rows of the advertiser list: the details they open and the click
// counted on the content server.
class AdClickTest : public AdsFixture {
protected:
    AdClickTest() {
        SetOnline();
        platform.http.Answer(std::string(ServerProtocol::IncrementAdClickedAmountPath), "Optik,3;Kavelin,5");
    }
    void Start() {
        AdsFixture::StartAndSettle();
        EventController::ShowAdDetails.Subscribe(ShowAdDetailsEventHandler(&details, &ShownDetails::Shown));
    }
    // The name of each click counted: one increment request with the credentials and the name, and
    // no read of the whole count list.
    std::vector<std::string> PostedCounts() const {
        EXPECT_TRUE(RequestsOf(ServerProtocol::AdClickedAmountsPath).empty());
        std::vector<std::string> names;
        for (const auto& request : RequestsOf(ServerProtocol::IncrementAdClickedAmountPath)) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(Form(request.form.begin(), request.form.begin() + 2), Credentials());
            names.push_back(request.form.size() == 3 && request.form.back().name == "name"
                                ? request.form.back().value
                                : "");
        }
        return names;
    }
    ShownDetails details;
};

TEST_F(AdClickTest, TheBannerOpensTheDetailsOfTheAdvertiserItShowsAndCountsTheClickForItsName) {
    // A chain's two shops share the name; the one of the other region comes first in the store.
    StoreInserenten("8,7,Kavelin,0662 8,https://first.example;1,5,Kavelin,0662 1,https://second.example");
    WriteBanner("Kavelin");
    Start();
    ASSERT_EQ(PictureName(Banner), "Kavelin");

    Tap("Main/btnAd");
    platform.clock.advance(1);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AdDetails"});
    EXPECT_EQ(details.ids, std::vector<std::string>{"1"});
    EXPECT_EQ(PostedCounts(), std::vector<std::string>{"Kavelin"});
    EXPECT_EQ(PictureName("AdDetails/imgInserent"), "Kavelin");
    Tap("AdDetails/btnAnrufen");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"tel://0662 1"});

    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

// The placeholder stands for no advertiser: whatever was shown before, its tap leads to the app
// maker's own details and counts nothing. So does the bar of a region without advertisers, which no
// longer shows the banner of the region before.
TEST_F(AdClickTest, APlaceholderTapShowsTheMakersDetailsAndCountsNothing) {
    const auto makerCall = "tel://" + Settings{}.makerTelefonnummer;
    const auto tapPlaceholder = [&](const std::string& situation) {
        ASSERT_EQ(PictureName(Banner), Placeholder) << situation;
        const auto counted = PostedCounts().size();
        const auto called = OpenedUrls().size();
        Tap("Main/btnAd");
        platform.clock.advance(1);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AdDetails"}) << situation;
        EXPECT_EQ(PostedCounts().size(), counted) << situation;
        Tap("AdDetails/btnAnrufen");
        ASSERT_EQ(OpenedUrls().size(), called + 1) << situation;
        EXPECT_EQ(OpenedUrls().back(), makerCall) << situation;
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"}) << situation;
    };
    StoreInserenten(
        "3,5,Optik,0662 3,https://optik.example;4,5,Tischlerei,0662 4,https://tischlerei.example");
    WriteBanner("Optik");
    Start();
    // The rotation starts at a random one of the two.
    if (PictureName(Banner) != "Optik")
        platform.clock.advance(7);
    ASSERT_EQ(PictureName(Banner), "Optik");
    Tap("Main/btnAd");
    platform.clock.advance(1);
    PressBack();
    platform.clock.advance(7);
    tapPlaceholder("after another advertiser's details");

    StorageController::CreateRegionen("5,Gmunden;7,Kufstein;9,Leer");
    platform.clock.advance(7);
    ASSERT_EQ(PictureName(Banner), "Optik");
    Tap("Main/btnAd");
    PressBack();
    StorageController::SetRegion("9");
    EventController::FireRegionUpdated();
    platform.clock.RunDue();
    tapPlaceholder("in a region without advertisers");
}

// Each tap of a row counts once, also when the server refuses or cannot be reached; the details open
// either way.
TEST_F(AdClickTest, EveryRowTapCountsItsNameAndTheDetailsOpenWhateverTheServerAnswers) {
    WriteBanners({"Bäckerei", "Optik", "Tischlerei"});
    Start();
    Tap("Main/btnAlleInserenten");
    platform.clock.RunDue();
    const std::string path(ServerProtocol::IncrementAdClickedAmountPath);
    const std::vector<std::function<void()>> answers = {
        [&] { platform.http.Answer(path, "Bäckerei,5"); },
        [&] { platform.http.FailWithStatus(path, 409); },
        [&] { platform.http.Fail(path, "Connection refused"); },
    };
    std::vector<std::string> counted;
    for (const auto& answer : answers) {
        answer();
        Tap(std::string(Rows) + "/Bäckerei");
        platform.clock.advance(1);
        counted.push_back("Bäckerei");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AdDetails"});
        EXPECT_EQ(details.ids.back(), "1");
        EXPECT_EQ(PostedCounts(), counted);
        // The row reported the details panel: back leads to the main screen.
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
        Tap("Main/btnAlleInserenten");
    }
}

} // namespace
