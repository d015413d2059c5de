/*
 * Drives the real main screen by taps, events and a simulated clock, and checks what the
 * advertiser list and the details panel show and which addresses they open. Banner files are
 * written first, a panel is opened, and RunDue then delivers the pending file reads, so a check
 * placed before RunDue sees the state while reads are still under way. One test puts a counting
 * wrapper around the store to measure reads of the advertiser list.
 */
#include "ads/AdsFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// The list of the region's advertisers and the details panel, as the user opens them.
class AdvertiserScreensTest : public AdsFixture {
protected:
    void OpenList() {
        Tap("Main/btnAlleInserenten");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AlleInserenten"});
    }
    // The details of an advertiser, as a tap on it fills them.
    void ShowDetails(Inserent inserent) {
        // The event only starts the change; RunDue is what lets the panel take over the new
        // advertiser before a check.
        EventController::FireShowAdDetails(inserent);
        platform.clock.RunDue();
    }
    // Compared as a whole, so a button with the right colour that wrongly accepts clicks still
    // fails, and the other way round.
    struct ButtonState {
        bool interactable;
        Color color;
        bool operator==(const ButtonState&) const = default;
    };
    ButtonState StateOf(std::string_view id) const {
        const auto& button = Get<Button>(id);
        return {button.IsInteractable(), button.ImageColor()};
    }
};

// The store as it is, counting the reads of the advertiser list.
class CountingStore : public KeyValueStore {
public:
    // Keeps a reference, so the wrapped store must outlive this object. Calls are passed on
    // unchanged, which lets it replace the fixture's store in the middle of a test.
    explicit CountingStore(KeyValueStore& store)
        : store_(store) {}
    int inserentenReads = 0;

    bool HasKey(std::string_view key) override { return store_.HasKey(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        // Only string reads of this one key count; reads of other keys pass through uncounted.
        if (key == StoredKeys::Inserenten)
            ++inserentenReads;
        return store_.GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue) override { return store_.GetInt(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) override { store_.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { store_.SetInt(key, value); }
    void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
    void DeleteAll() override { store_.DeleteAll(); }
    FlushResult Flush() override { return store_.Flush(); }
    std::string MovedAsideAs() const override { return store_.MovedAsideAs(); }
    std::vector<std::pair<std::string, Value>> Entries() override { return store_.Entries(); }

private:
    KeyValueStore& store_;
};

// Banners that arrive for the open list go to their rows without the stored advertiser list being
// read again for each of them: the work stays linear in the number of advertisers.
TEST_F(AdvertiserScreensTest, ArrivingBannersDoNotReadTheAdvertiserListAgain) {
    StartAndSettle();
    OpenList();
    // Finishes the reads that opening the list started, so that only work caused by the arriving
    // banners is counted below.
    platform.clock.RunDue();
    // Named loads the stored list itself. It is called before the counting store is in place, and
    // BannerArrives, which calls it too, is not used in the loop.
    const std::vector<Inserent> arriving = {Named("Bäckerei"), Named("Optik"), Named("Tischlerei")};
    CountingStore counting(store);
    StorageController::Configure(counting, platform.dataDirectory, settings);
    for (const auto& inserent : arriving) {
        // The file has to exist before the event announces it, because the banner is read from
        // there.
        WriteBanner(inserent.Name);
        EventController::FireDownloadWerbebannerFinished(inserent);
        platform.clock.RunDue();
    }
    EXPECT_EQ(RowPictures(), (std::vector<std::string>{"Bäckerei", "Optik", "Tischlerei"}));
    EXPECT_EQ(counting.inserentenReads, 0);
    // The counting store ends with this test, so the fixture's own goes back in. The checks above
    // are EXPECTs, which do not return early, so this line is reached when they fail as well.
    StorageController::Configure(store, platform.dataDirectory, settings);
}

TEST_F(AdvertiserScreensTest, EachOpeningShowsOneRowPerAdvertiserOfTheRegionFirstAsPlaceholder) {
    // Fremd belongs to region 7: its banner is on the disk, yet it must get no row while region 5
    // is selected.
    WriteBanners({"Bäckerei", "Fremd", "Tischlerei"});
    StartAndSettle();
    OpenList();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bäckerei", "Optik", "Tischlerei"}));
    // The clock has not run since the list opened, so no file has been delivered and even the two
    // rows with stored banners start with the placeholder.
    EXPECT_EQ(RowPictures(), std::vector<std::string>(3, Placeholder));
    platform.clock.RunDue();
    // Optik's banner is missing: it keeps the placeholder until its download arrives.
    EXPECT_EQ(RowPictures(), (std::vector<std::string>{"Bäckerei", Placeholder, "Tischlerei"}));
    BannerArrives("Optik");
    EXPECT_EQ(RowPictures(), (std::vector<std::string>{"Bäckerei", "Optik", "Tischlerei"}));

    PressBack();
    // The second opening must again give three rows, not three more added to the old ones.
    OpenList();
    platform.clock.RunDue();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bäckerei", "Optik", "Tischlerei"}));
    // New advertisers from the server rebuild the list at once.
    StoreInserenten("4,5,Tischlerei,4,;12,5,Neu,12,");
    // No RunDue follows, so the rows have to be rebuilt within the event itself. They keep the
    // stored order: 4, then 12.
    EventController::FireDownloadInserentenFinished();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Tischlerei", "Neu"}));
}

TEST_F(AdvertiserScreensTest, ABannerBeforeTheListWasEverOpenedChangesNoRow) {
    StartAndSettle();
    BannerArrives("Optik");
    EXPECT_TRUE(RowNames().empty());
    // Nor does the banner of an advertiser the rows do not show, of the region chosen meanwhile.
    OpenList();
    platform.clock.RunDue();
    // No region event is fired, so the open list still shows the rows of region 5 when the banner
    // from region 7 arrives.
    StorageController::SetRegion("7");
    BannerArrives("Fremd");
    EXPECT_EQ(RowPictures(), (std::vector<std::string>{Placeholder, "Optik", Placeholder}));
}

TEST_F(AdvertiserScreensTest, AMissingBannerAskedForByTheBarAndTheListIsDownloadedOnceForBoth) {
    WriteBanners({"Bäckerei", "Tischlerei"});
    SetOnline();
    const auto path = ServerProtocol::BannerPath("Optik");
    // Holding the answer keeps the download in flight while both the bar and the list ask for the
    // banner.
    platform.http.Hold(path);
    StartAndSettle();
    OpenList();
    platform.clock.advance(1);
    EXPECT_EQ(RequestsOf(path).size(), 1U);

    Picture banner{"Optik", 2, 1, std::vector<std::uint8_t>(8, 90), {}};
    platform.http.CompleteHeld(path, {false, "", platform.pictures.EncodePng(banner)});
    platform.clock.RunDue();
    EXPECT_EQ(RowPictures(), (std::vector<std::string>{"Bäckerei", "Optik", "Tischlerei"}));
    // The first picture and two steps make three, one for each advertiser of the region, so Optik
    // must be among them wherever the random rotation started.
    const auto shown = BannersOverSteps(2);
    EXPECT_NE(std::ranges::find(shown, "Optik"), shown.end());
}

TEST_F(AdvertiserScreensTest, ARowOpensItsAdvertisersDetailsWithTheBannerLarge) {
    WriteBanners({"Optik"});
    StartAndSettle();
    OpenList();
    platform.clock.RunDue();
    Tap(std::string(Rows) + "/Optik");
    platform.clock.RunDue();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AdDetails"});
    EXPECT_EQ(PictureName("AdDetails/imgInserent"), "Optik");
    Tap("AdDetails/btnWeb");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://optik.example"});

    // An advertiser whose banner cannot be read shows the placeholder.
    PressBack();
    OpenList();
    Tap(std::string(Rows) + "/Bäckerei");
    platform.clock.RunDue();
    // Bäckerei has no file here, and Optik's banner from the details shown before must not remain.
    EXPECT_EQ(PictureName("AdDetails/imgInserent"), Placeholder);
}

// The bar, the list and the details each read the banner file, but it is in memory once, as its file:
// the window decodes the pixels at the size it shows them.
TEST_F(AdvertiserScreensTest, TheBarTheListAndTheDetailsShowOneBannerKeptAsItsFile) {
    WriteBanners({"Optik"});
    StartAndSettle();
    OpenList();
    platform.clock.RunDue();
    const PictureRef row = Get<Button>(std::string(Rows) + "/Optik").GetPicture();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->rgba.empty());
    // The expected bytes come from encoding the same picture that WriteBanner stores: 2 by 1, with
    // every byte 200.
    EXPECT_EQ(row->png, platform.pictures.EncodePng({"Optik", 2, 1, std::vector<std::uint8_t>(8, 200), {}}));
    EXPECT_EQ(std::tie(row->width, row->height), std::make_tuple(2, 1));
    Tap(std::string(Rows) + "/Optik");
    platform.clock.RunDue();
    EXPECT_EQ(Get<Image>("AdDetails/imgInserent").GetPicture(), row);

    // Other bytes of the advertiser's banner are decoded anew.
    PressBack();
    // WriteBanner only writes its one 2 by 1 picture, so a differing file is made by hand. 1 by 2
    // pixels again need 8 bytes.
    const Picture other{"Optik", 1, 2, std::vector<std::uint8_t>(8, 100), {}};
    ASSERT_TRUE(platform.dataDirectory.WriteAtomically("Optik.png", platform.pictures.EncodePng(other)));
    EventController::FireDownloadWerbebannerFinished(Named("Optik"));
    platform.clock.RunDue();
    OpenList();
    platform.clock.RunDue();
    const PictureRef newer = Get<Button>(std::string(Rows) + "/Optik").GetPicture();
    ASSERT_TRUE(newer);
    EXPECT_NE(newer, row);
}

TEST_F(AdvertiserScreensTest, OnlyADialableNumberAndAnHttpAddressReachThePhone) {
    // The usable and dimmed states of a button differ in whether it takes clicks and in the last
    // colour component, 255 against 100.
    const ButtonState callUsable{true, {46, 146, 58, 255}};
    const ButtonState callDimmed{false, {46, 146, 58, 100}};
    const ButtonState webUsable{true, {33, 89, 167, 255}};
    const ButtonState webDimmed{false, {33, 89, 167, 100}};
    struct Case {
        std::string telefonnummer;
        std::string webseite;
        ButtonState call;
        ButtonState web;
    };
    const std::vector<Case> cases = {
        {"", "https://www.example.at/seite?x=1", callDimmed, webUsable},
        {" ", "HTTP://Example.at", callUsable, webUsable},
        {"+43 (662) 12-34/5", "", callUsable, webDimmed},
        {"0662 1234;5", "javascript:alert(1)", callDimmed, webDimmed},
        {"*#06#", "file:///etc/passwd", callDimmed, webDimmed},
        {"0662", "https://", callUsable, webDimmed},
        {"0662", "https:///pfad", callUsable, webDimmed},
        {"0662", "https://example.at/ein leerzeichen", callUsable, webDimmed},
        {"0662", " https://example.at", callUsable, webDimmed},
        {"0662", "intent://scan/#Intent;scheme=zxing;end", callUsable, webDimmed},
    };
    StartAndSettle();
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.telefonnummer + "' '" + c.webseite + "'");
        ShowDetails({"1", "5", "Bäckerei", c.telefonnummer, c.webseite});
        EXPECT_EQ(StateOf("AdDetails/btnAnrufen"), c.call);
        EXPECT_EQ(StateOf("AdDetails/btnWeb"), c.web);
        // Opened addresses pile up over the cases, so only those added after this point belong to
        // the current one.
        const auto before = OpenedUrls().size();
        // Both buttons are clicked in every case, dimmed or not; a dimmed one must add no address.
        Get<Button>("AdDetails/btnAnrufen").Click();
        Get<Button>("AdDetails/btnWeb").Click();
        const auto urls = OpenedUrls();
        const std::vector<std::string> opened(urls.begin() + static_cast<long>(before), urls.end());
        std::vector<std::string> expected;
        if (c.call.interactable)
            expected.push_back("tel://" + c.telefonnummer);
        if (c.web.interactable)
            expected.push_back(c.webseite);
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(AdvertiserScreensTest, ATapBeforeTheNextAdvertiserIsReadOpensNothingOfItsUnsafeAddress) {
    StartAndSettle();
    // Leaves both buttons usable, so the clicks below meet enabled buttons.
    ShowDetails({"1", "5", "Bäckerei", "0662", "https://baeckerei.example"});
    // The new advertiser's details are still being read while the buttons show the last one's.
    EventController::FireShowAdDetails({"3", "5", "Optik", "0662;1", "javascript:alert(1)"});
    // The clock is deliberately not run after the event, which keeps the panel between the two
    // advertisers.
    Get<Button>("AdDetails/btnAnrufen").Click();
    Get<Button>("AdDetails/btnWeb").Click();
    // Empty means that neither the earlier advertiser's number and address nor the new one's were
    // opened.
    EXPECT_TRUE(OpenedUrls().empty());
}

} // namespace
