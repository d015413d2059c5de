/*
 * Drives the exchange with the content server on a simulated HTTP client and clock: update number,
 * regions, advertisers, banners and the installation count. A test first lays down the answer,
 * failure or delay for each path, then starts the app or calls one of its steps, and moves time by
 * advancing platform.clock. After that it compares the recorded requests, fired events, stored
 * values and log lines. Tests about waiting advance the clock in exact steps, the others call
 * Settle once the app has started.
 */
#include "onboarding/RegionAuswaehlenController.h"
#include "platform/sim/SimPictureCodec.h"
#include "shell/AppController.h"
#include "shell/AppControllerFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* UpdateNumberPath = "/kavelinapp/updatenumber.txt";
constexpr const char* RegionenPath = "/kavelinapp/regionen.txt";
constexpr const char* InserentenPath = "/kavelinapp/inserenten.txt";
constexpr const char* DownloadAmountPath = "/kavelinapp/downloadamount.txt";
constexpr const char* UpdateDownloadAmountPath = "/kavelinapp/updatedownloadamount.php";
constexpr const char* IncrementDownloadAmountPath = "/kavelinapp/incrementdownloadamount.php";

// Does no encoding: a name with a blank has to be passed as it appears in the request, such as
// "Kufstein%20Sport".
std::string BannerPath(const std::string& name) {
    return "/kavelinapp/" + name + ".png";
}

// A real PNG of one colour, so a stored banner can be told apart from another.
std::string Png(std::uint8_t red, int width = 3, int height = 2) {
    // The pixels take four bytes each, so the default 3 x 2 picture has 24. The red value is the
    // one that differs between banners, and StoredRed reads it back from the first byte.
    Picture picture{"", width, height, {}, {}};
    for (int i = 0; i < width * height; ++i)
        picture.rgba.insert(picture.rgba.end(), {red, 20, 30, 255});
    return SimPictureCodec().EncodePng(picture);
}

class AppControllerSyncTest : public AppControllerTest {
protected:
    AppControllerSyncTest() {
        // The base fixture has already built app with this settings object, and app must see the
        // changes made here. The address ends in "/" and the paths begin with one; the requested
        // URL has a single slash between them.
        settings.contentServerBaseUrl = "https://content.test/";
        settings.uploadCredentials = {"kavelin", "pw-from-settings"};
        store.SetInt("Nutzungsbedingungen", 1);
    }

    // The content of a server with two regions; Optik and Baeckerei advertise in region 5.
    void ServeContent(const std::string& updateNumber = "3") {
        // A later Answer or Fail for the same path replaces the one given here, so tests call
        // ServeContent first and then change single paths.
        platform.http.Answer(UpdateNumberPath, updateNumber);
        platform.http.Answer(RegionenPath, "5,Gmunden;13,Kufstein");
        // The second field of a record is the region: records 1 and 3 belong to region 5, record 2
        // to region 13. The text "null" stands in the place of the web address when there is none.
        platform.http.Answer(InserentenPath, "1,5,Optik,0662 1,https://optik.example;"
                                             "2,13,Kufstein Sport,0662 2,null;"
                                             "3,5,Baeckerei,0662 3,null;");
        platform.http.Answer(BannerPath("Optik"), Png(100));
        platform.http.Answer(BannerPath("Baeckerei"), Png(200));
        platform.http.Answer(BannerPath("Kufstein%20Sport"), Png(50));
        platform.http.Answer(IncrementDownloadAmountPath, "6,2,1");
    }
    // Ten simulated seconds are enough for a whole exchange with prompt answers and stay below the
    // request timeout of 30.
    void Settle() { platform.clock.advance(10); }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : platform.http.Requests())
            paths.push_back(request.path);
        return paths;
    }
    std::size_t CountOf(const std::string& path) const {
        const auto paths = Paths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
    // The red component of a stored banner's first pixel, or -1 when there is none.
    int StoredRed(const std::string& fileName) {
        // The read finishes through the clock. RunDue runs what is due now without moving time, so
        // looking at a banner does not bring a timeout closer.
        auto read = platform.dataDirectory.ReadAsync(fileName);
        platform.clock.RunDue();
        if (!read->IsDone() || !read->GetResult())
            return -1;
        const auto picture = platform.pictures.DecodePng(*read->GetResult(), fileName);
        return picture ? picture->rgba[0] : -1;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : platform.log.Lines())
            if (line.level == "error")
                errors.push_back(line.text);
        return errors;
    }
    // The stored advertisers of region 5 and the selection, without a start-up.
    void StoreAdvertisers(const std::string& inserenten) {
        // One region with id 5 is stored and selected. Advertisers given with another region
        // number are there to be passed over.
        StorageController::CreateRegionen("5,Gmunden");
        StorageController::SetRegion("5");
        StorageController::CreateInserenten(inserenten);
    }
    const Form credentials{{"username", "kavelin"}, {"password", "pw-from-settings"}};
};

TEST_F(AppControllerSyncTest, AFirstStartOnlineReplacesTheListsThenFetchesTheRegionsBannersOneByOne) {
    ServeContent();
    StartApp();
    Settle();

    // The comparison includes the order: the stored records are announced first, then the regions,
    // then the advertisers, and the banners one by one at the end.
    EXPECT_EQ(events.fired,
              (std::vector<std::string>{"ProfileUpdated", "KrankheitenUpdated", "AllergienUpdated",
                                        "MedikamenteUpdated", "DownloadRegionenFinished",
                                        "DownloadInserentenFinished", "DownloadWerbebannerFinished Optik",
                                        "DownloadWerbebannerFinished Baeckerei"}));
    EXPECT_EQ(StorageController::LoadRegionen().size(), 2U);
    // No test code chose a region. The built-in selection is 5, which the downloaded list contains
    // as well, so it stays.
    EXPECT_EQ(StorageController::LoadRegion()->Id, "5");
    EXPECT_EQ(StorageController::LoadInserenten().size(), 3U);
    EXPECT_EQ(StoredRed("Optik.png"), 100);
    EXPECT_EQ(StoredRed("Baeckerei.png"), 200);
    // The other region's banner is not fetched; the built-in one went with the built-in advertisers.
    EXPECT_EQ(CountOf(BannerPath("Kufstein%20Sport")), 0U);
    EXPECT_FALSE(platform.dataDirectory.Exists("Kavelin.png"));
    EXPECT_EQ(store.GetString("UpdateNumber"), "3");
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Every request is a POST with the credentials from the settings, sent to the configured server;
    // the installation is counted by one increment, without reading the count first.
    for (const auto& request : platform.http.Requests()) {
        EXPECT_EQ(request.method, "POST") << request.path;
        // Compares as many fields as credentials holds, so a request may carry more after them, as
        // the count's "system" field does.
        EXPECT_TRUE(std::equal(credentials.begin(), credentials.end(), request.form.begin())) << request.path;
    }
    EXPECT_EQ(CountOf(IncrementDownloadAmountPath), 1U);
    EXPECT_EQ(CountOf(DownloadAmountPath) + CountOf(UpdateDownloadAmountPath), 0U);
}

TEST_F(AppControllerSyncTest, AllBannersOfTheRegionAreFetchedOneRequestAtATime) {
    // A to E belong to the selected region and F to region 7, so five requests are expected.
    StoreAdvertisers("1,5,A,1,null;2,5,B,1,null;3,5,C,1,null;4,5,D,1,null;5,5,E,1,null;6,7,F,1,null");
    app.SetupConnection();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        platform.http.Answer(BannerPath(name), Png(1));
        // A held request stays open until Release, which then delivers the answer laid down above.
        platform.http.Hold(BannerPath(name));
    }
    // The handler has to be subscribed before the event is fired. The app is not activated, so
    // every request here comes from RegionUpdated.
    app.attach();
    EventController::FireRegionUpdated();

    std::vector<std::string> released;
    for (int i = 0; i < 5; ++i) {
        platform.clock.advance(0.1);
        // Exactly one more banner request than answered so far: never two in flight.
        ASSERT_EQ(platform.http.Requests().size(), released.size() + 1);
        released.push_back(platform.http.Requests().back().path);
        // Release returns how many waiting requests it let go. In the third round two have been
        // released and the third is open, which makes three requests in all.
        EXPECT_EQ(platform.http.Release(released.back()), 1U);
    }
    // Time passes after the last answer to show that no sixth request follows, neither for F nor
    // as a repeat.
    platform.clock.advance(1);
    EXPECT_EQ(platform.http.Requests().size(), 5U);
    // Sorted because the test leaves open in which order the banners are fetched.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::string>{BannerPath("A"), BannerPath("B"), BannerPath("C"),
                                                  BannerPath("D"), BannerPath("E")}));
    EXPECT_EQ(
        std::count_if(events.fired.begin(), events.fired.end(),
                      [](const std::string& event) { return event.starts_with("DownloadWerbebanner"); }),
        5);
}

// One case of the update check: what the store holds, what the server says, and whether the lists
// must be fetched.
struct UpdateNumberCase {
    const char* name;
    const char* stored;   // nullptr: never stored
    const char* answered; // nullptr: the request fails
    bool fetchesContent;
};

// GoogleTest finds this overload by the argument's type. PrintToStringParamName builds the test
// names from it, so each name must be unique and made of letters, digits and underscores.
void PrintTo(const UpdateNumberCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateNumberTest : public AppControllerSyncTest,
                         public testing::WithParamInterface<UpdateNumberCase> {};

TEST_P(UpdateNumberTest, OnlyADifferentTextFetchesTheContent) {
    const auto& row = GetParam();
    // A std::string cannot be made from nullptr, so a failing case passes "" here and the Fail
    // below then replaces that answer.
    ServeContent(row.answered ? row.answered : "");
    if (!row.answered)
        platform.http.Fail(UpdateNumberPath, "Host not found");
    if (row.stored)
        store.SetString("UpdateNumber", row.stored);
    // Marks the installation as counted already, which keeps the count's request out of these
    // cases.
    store.SetInt("IsDownloadVerified", 1);
    StartApp();
    Settle();

    const bool offlineFired =
        std::find(events.fired.begin(), events.fired.end(), "OfflineOrNoUpdate") != events.fired.end();
    // Exactly one of two things happens: the lists are fetched, or OfflineOrNoUpdate is fired. A
    // failed request takes the second way, like an unchanged number.
    EXPECT_EQ(offlineFired, !row.fetchesContent);
    EXPECT_EQ(CountOf(RegionenPath), row.fetchesContent ? 1U : 0U);
    EXPECT_EQ(CountOf(InserentenPath), row.fetchesContent ? 1U : 0U);
    // The number is written when the content was fetched and left alone otherwise. With nothing
    // stored and "0" answered there is no difference and still no entry, so "none" comes back. The
    // numbers are compared as text: "7\n" differs from "7" and is stored with its line end.
    EXPECT_EQ(store.GetString("UpdateNumber", "none"),
              row.fetchesContent ? row.answered : (row.stored ? row.stored : "none"));
    // Not reaching the server is an ordinary offline start and is not logged as an error.
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(AppControllerSyncTest, UpdateNumberTest,
                         testing::Values(UpdateNumberCase{"SameNumber", "12", "12", false},
                                         UpdateNumberCase{"NoStoredNumberServerZero", nullptr, "0", false},
                                         UpdateNumberCase{"ALineEndIsADifference", "7", "7\n", true},
                                         UpdateNumberCase{"RequestFails", "7", nullptr, false},
                                         UpdateNumberCase{"NewNumber", "7", "8", true}),
                         testing::PrintToStringParamName());

// Notes the selected region at the moment the region list is announced.
struct RegionAtFinish {
    KeyValueStore* store;
    std::string region;
    // Reads the store inside the handler. A look after the test has settled could not tell whether
    // the region was chosen before or after the event.
    void Note() { region = store->GetString("Region"); }
};

TEST_F(AppControllerSyncTest, ANewRegionListWithoutTheSelectedRegionSelectsItsFirstBeforeAnnouncingIt) {
    ServeContent();
    // Neither 20 nor 21 is the selected region 5, so the first entry of the list, 20, must take
    // its place.
    platform.http.Answer(RegionenPath, "20,Neu;21,Andere");
    platform.http.Answer(InserentenPath, "1,20,Neu Optik,1,null;2,21,Andere,1,null");
    platform.http.Answer(BannerPath("Neu%20Optik"), Png(60));
    RegionAtFinish atFinish{&store, {}};
    EventController::DownloadRegionenFinished.Subscribe(
        DownloadRegionenFinishedEventHandler(&atFinish, &RegionAtFinish::Note));
    StartApp();
    Settle();

    EXPECT_EQ(atFinish.region, "20");
    // The controller's own copy has to follow the store, since the banners fetched next are those
    // of region 20.
    EXPECT_EQ(app.selectedRegion->Id, "20");
    EXPECT_EQ(CountOf(BannerPath("Neu%20Optik")), 1U);
    EXPECT_EQ(CountOf(BannerPath("Andere")), 0U);
    EXPECT_EQ(StoredRed("Neu Optik.png"), 60);
}

TEST_F(AppControllerSyncTest, AFailingRegionDownloadStillStoresTheAdvertisersTheirBannersAndTheNumber) {
    ServeContent("4");
    // This replaces the answer from ServeContent for the region list alone; advertisers, banners
    // and the number "4" still arrive.
    platform.http.FailWithStatus(RegionenPath, 500);
    StartApp();
    Settle();

    EXPECT_EQ(std::count(events.fired.begin(), events.fired.end(), "DownloadInserentenFinished"), 1);
    // The built-in regions stay, and with them the selection of region 5.
    EXPECT_EQ(StorageController::LoadRegionen().size(), 13U);
    EXPECT_EQ(StoredRed("Optik.png"), 100);
    EXPECT_EQ(StoredRed("Baeckerei.png"), 200);
    EXPECT_EQ(store.GetString("UpdateNumber"), "4");
    // The log text is the fixed beginning followed directly by the error of the transfer, so the
    // expected string has no blank between "Regionen" and "Error".
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error at downloading RegionenError transferring "
                                                 "https://content.test/kavelinapp/regionen.txt - server "
                                                 "replied: Internal Server Error"});
}

// Whatever the region download brings, the region panel offers regions: on a first start the user must
// be able to choose one.
TEST_F(AppControllerSyncTest, ARegionDownloadWithoutARegionLeavesTheStoredRegionsToChooseFrom) {
    // Three ways to end up without a region: the transfer fails, the text is empty, or it consists
    // of separators and line breaks without a record.
    const std::vector<std::pair<std::string, std::function<void()>>> downloads = {
        {"failed", [this] { platform.http.FailWithStatus(RegionenPath, 500); }},
        {"empty", [this] { platform.http.Answer(RegionenPath, ""); }},
        {"line breaks only", [this] { platform.http.Answer(RegionenPath, ";\r\n"); }},
    };
    for (const auto& [title, answer] : downloads) {
        SCOPED_TRACE(title);
        // The rounds share one fixture. The handlers of the controllers destroyed at the end of
        // the round before must be gone before anything is fired again; the fixture's own recorder
        // is dropped with them, so this test does not look at events.fired.
        EventController::Reset();
        // Empties the store as on a first start. That includes the accepted terms, which is why
        // they are set again right after.
        StorageController::ResetAll();
        store.SetInt("Nutzungsbedingungen", 1);
        ServeContent("4");
        // Runs after ServeContent so that its answer for the region list is the one that counts.
        answer();
        RegionAuswaehlenController regionAuswaehlen(view, settings);
        DropDown dropDownRegionen("dropDownRegionen");
        regionAuswaehlen.dropDownRegionen = &dropDownRegionen;
        // Attached before the app starts, so that the panel hears the events of the start and the
        // download.
        regionAuswaehlen.attach();
        AppController firstStart{view, settings};
        firstStart.animatorPnlMain = &pnlMain;
        firstStart.animatorPnlAds = &pnlAds;
        firstStart.angehoerigeHinzufuegenController = &angehoerigenHinzufuegen;
        firstStart.sonstigerHinzufuegenController = &sonstigenHinzufuegen;
        firstStart.txtGespeicherteDatenBeschaedigt = &txtGespeicherteDatenBeschaedigt;
        firstStart.kavelinBannerPng = app.kavelinBannerPng;
        firstStart.activate();
        Settle();

        // The built-in list has 13 regions. The store and the drop-down must both still offer all
        // of them.
        EXPECT_EQ(StorageController::LoadRegionen().size(), 13U);
        EXPECT_EQ(dropDownRegionen.Options().size(), 13U);
        // Checked with ASSERT because the next line reads the optional. A region is preselected,
        // and it is the one the store names.
        ASSERT_TRUE(regionAuswaehlen.regionId.has_value());
        EXPECT_EQ(*regionAuswaehlen.regionId, store.GetString("Region"));
    }
}

TEST_F(AppControllerSyncTest, AfterAnOfflineStartAnotherRegionsBannersAreRequestedWithoutFields) {
    // The network is missing during the start and comes back before the region changes, so the
    // start itself sends nothing.
    platform.reachability.Set(Reachability::NotReachable);
    StartApp();
    platform.reachability.Set(Reachability::ReachableViaLocalAreaNetwork);
    platform.http.Answer(BannerPath("Kavelin"), Png(90));
    // The built-in advertisers are still stored, as nothing was downloaded, and region 13 shows
    // Kavelin among them.
    StorageController::SetRegion("13");
    EventController::FireRegionUpdated();
    Settle();

    // Compares the complete list of requests: one banner with an empty form. The update check and
    // the installation count are not made up for when the network returns.
    EXPECT_EQ(platform.http.Requests(), (std::vector<RecordedRequest>{{"POST", BannerPath("Kavelin"), {}}}));
    EXPECT_EQ(StoredRed("Kavelin.png"), 90);
    EXPECT_EQ(events.fired.back(), "DownloadWerbebannerFinished Kavelin");
}

TEST_F(AppControllerSyncTest, ABannerThatIsNoPictureOrFailsKeepsTheOldFileAndIsLogged) {
    // Four advertisers for four outcomes: an answer that is no picture, a 404, a name with a path
    // in it, and half a PNG.
    StoreAdvertisers("1,5,Optik,1,null;2,5,Baeckerei,1,null;3,5,../Ausbruch,1,null;4,5,Kaputt,1,null");
    // The old banners get reds of their own, 7 and 8, so a replaced file would show in StoredRed.
    ASSERT_TRUE(platform.dataDirectory.WriteAtomically("Optik.png", Png(7)));
    ASSERT_TRUE(platform.dataDirectory.WriteAtomically("Baeckerei.png", Png(8)));
    const auto truncated = Png(9);
    platform.http.Answer(BannerPath("Optik"), "<html>Not found</html>");
    platform.http.FailWithStatus(BannerPath("Baeckerei"), 404);
    // Half the bytes still begin like a PNG. The picture has to be decoded before it is stored, as
    // a look at its first bytes would let it through.
    platform.http.Answer(BannerPath("Kaputt"), truncated.substr(0, truncated.size() / 2));
    app.SetupConnection();
    app.DownloadWerbebanner();
    Settle();

    EXPECT_EQ(StoredRed("Optik.png"), 7);
    EXPECT_EQ(StoredRed("Baeckerei.png"), 8);
    EXPECT_FALSE(platform.dataDirectory.Exists("Kaputt.png"));
    // A name that is no plain file name is not asked for at all.
    EXPECT_EQ(platform.http.Requests().size(), 3U);
    // One error for each of the three requests, in the order of the advertisers. The name that was
    // not asked for leaves no line.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Error at downloading WerbebannerNot a readable picture",
                            "Error at downloading WerbebannerError transferring "
                            "https://content.test/kavelinapp/Baeckerei.png - server replied: Not Found",
                            "Error at downloading WerbebannerNot a readable picture"}));
    // A failed banner is not announced as finished, so nobody reloads it.
    EXPECT_TRUE(events.fired.empty());
}

TEST_F(AppControllerSyncTest, AStalledBannerTimesOutAndTheLaterBannersStillArrive) {
    platform.http.SetTimeout(settings.requestTimeoutSeconds);
    StoreAdvertisers("1,5,Optik,1,null;2,5,Baeckerei,1,null;3,5,Moebel,1,null");
    platform.http.Hold(BannerPath("Optik"));
    platform.http.Answer(BannerPath("Baeckerei"), Png(20));
    platform.http.Answer(BannerPath("Moebel"), Png(30));
    app.SetupConnection();
    app.DownloadWerbebanner();
    // Just below the 30 seconds: the held request is still open and the next banner has not been
    // asked for.
    platform.clock.advance(29.9);
    EXPECT_EQ(platform.http.Requests().size(), 1U);

    // The clock now stands at 30.9 seconds. The first request ends at 30, and the remaining 0.9
    // seconds are enough for the other two.
    platform.clock.advance(1);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error at downloading WerbebannerOperation timed out"});
    EXPECT_EQ(StoredRed("Baeckerei.png"), 20);
    EXPECT_EQ(StoredRed("Moebel.png"), 30);
    EXPECT_FALSE(platform.dataDirectory.Exists("Optik.png"));
}

TEST_F(AppControllerSyncTest, ATricklingBannerFailsAtItsDeadlineAndTheLaterBannersStillArrive) {
    platform.http.SetTimeout(settings.requestTimeoutSeconds);
    platform.http.SetDeadline(settings.requestDeadlineSeconds);
    StoreAdvertisers("1,5,Optik,1,null;2,5,Baeckerei,1,null");
    // A trickling answer keeps sending a little, so the timeout for a silent connection does not
    // end it. The deadline for the whole request has to.
    platform.http.Trickle(BannerPath("Optik"));
    platform.http.Answer(BannerPath("Baeckerei"), Png(20));
    app.SetupConnection();
    app.DownloadWerbebanner();
    platform.clock.advance(29.9);
    EXPECT_EQ(platform.http.Requests().size(), 1U);

    platform.clock.advance(1);
    // The wording tells the two limits apart: a silent connection gives "Operation timed out", a
    // passed deadline names its 30000 ms.
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Error at downloading WerbebannerRequest not complete within 30000 ms"});
    EXPECT_EQ(StoredRed("Baeckerei.png"), 20);
}

// One operating system with the server's answer to it, counted up from 5,2,1.
struct InstallationCase {
    const char* name;
    const char* system;
    // The server's answer: the counts after its increment.
    const char* answered;
    // Whether the line "VERIFY 1" is expected in the log; of the cases below it is the Android
    // one.
    bool logsVerify;
};

void PrintTo(const InstallationCase& row, std::ostream* out) {
    *out << row.name;
}

class InstallationCountTest : public AppControllerSyncTest,
                              public testing::WithParamInterface<InstallationCase> {};

TEST_P(InstallationCountTest, RaisesTheCountOfTheSystemOnceAndNeverAsksAgain) {
    const auto& row = GetParam();
    ServeContent();
    platform.http.Answer(IncrementDownloadAmountPath, row.answered);
    // The description is sent unchanged in the "system" field. Which of the counts goes up is
    // decided by the server, and its answer is given here by the row.
    platform.operatingSystem.SetDescription(row.system);
    StartApp();
    Settle();

    const auto& requests = platform.http.Requests();
    const auto upload = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.path == IncrementDownloadAmountPath;
    });
    // Stops the test here if there was no such request, because the next line reads through the
    // iterator.
    ASSERT_NE(upload, requests.end());
    EXPECT_EQ(upload->form,
              (Form{{"username", "kavelin"}, {"password", "pw-from-settings"}, {"system", row.system}}));
    // The mark that the installation has been counted; it is what the second start below goes by.
    EXPECT_EQ(store.GetInt("IsDownloadVerified"), 1);
    const auto lines = InfoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("DOWNLOADS") + row.answered), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "VERIFY 1") != lines.end(), row.logsVerify);

    // The next start of this installation leaves the count alone.
    AppController secondStart{view, settings};
    secondStart.animatorPnlMain = &pnlMain;
    secondStart.animatorPnlAds = &pnlAds;
    secondStart.angehoerigeHinzufuegenController = &angehoerigenHinzufuegen;
    secondStart.sonstigerHinzufuegenController = &sonstigenHinzufuegen;
    secondStart.txtGespeicherteDatenBeschaedigt = &txtGespeicherteDatenBeschaedigt;
    secondStart.activate();
    Settle();
    EXPECT_EQ(CountOf(IncrementDownloadAmountPath), 1U);
}

INSTANTIATE_TEST_SUITE_P(AppControllerSyncTest, InstallationCountTest,
                         testing::Values(InstallationCase{"Android", "Android OS 14 / API-34", "6,2,1", true},
                                         InstallationCase{"IPhone", "iPhone OS 17.2", "5,3,1", false},
                                         InstallationCase{"Windows", "Windows 11", "5,2,2", false},
                                         InstallationCase{"Linux", "Linux 6.1", "5,2,1", false}),
                         testing::PrintToStringParamName());

TEST_F(AppControllerSyncTest, AFailedCountLeavesTheInstallationUncountedAndTheNextStartTriesAgain) {
    ServeContent();
    // The first failure is a connection that does not come about, the second further down an
    // answer with status 401. Both must leave the installation uncounted.
    platform.http.Fail(IncrementDownloadAmountPath, "Connection refused");
    StartApp();
    Settle();
    // The mark is written after a successful answer, so a failed one leaves 0 and the next start
    // asks again.
    EXPECT_EQ(store.GetInt("IsDownloadVerified"), 0);
    EXPECT_EQ(InfoLines().back(), "There was an error saving data: Connection refused");

    platform.http.FailWithStatus(IncrementDownloadAmountPath, 401);
    AppController secondStart{view, settings};
    secondStart.animatorPnlMain = &pnlMain;
    secondStart.animatorPnlAds = &pnlAds;
    secondStart.angehoerigeHinzufuegenController = &angehoerigenHinzufuegen;
    secondStart.sonstigerHinzufuegenController = &sonstigenHinzufuegen;
    secondStart.txtGespeicherteDatenBeschaedigt = &txtGespeicherteDatenBeschaedigt;
    secondStart.activate();
    Settle();
    // Two requests for two starts: a start tries once and does not repeat the request by itself.
    EXPECT_EQ(CountOf(IncrementDownloadAmountPath), 2U);
    EXPECT_EQ(store.GetInt("IsDownloadVerified"), 0);
    EXPECT_EQ(InfoLines().back(),
              "There was an error saving data: Error transferring "
              "https://content.test/kavelinapp/incrementdownloadamount.php - server replied: "
              "Unauthorized");
    // A failed count is logged as information, not as an error.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AppControllerSyncTest, AControllerDestroyedWhileItsTasksWaitLeavesNothingToResume) {
    StoreAdvertisers("1,5,Optik,1,null;2,5,Baeckerei,1,null");
    // Each of the three tasks is stopped at its first answer, so that all of them are waiting when
    // the controller goes.
    for (const char* path : {UpdateNumberPath, IncrementDownloadAmountPath, "/kavelinapp/Optik.png"})
        platform.http.Hold(path);
    {
        // The fixture's own app is not started here, so every request and wait in this test
        // belongs to this controller.
        AppController gone{view, settings};
        gone.SetupConnection();
        gone.SetupUploadConnection();
        gone.CheckForUpdate();
        gone.VerifyInstallation();
        gone.DownloadWerbebanner();
        // Long enough for the three requests to be sent. The second banner waits behind the first
        // and is not among them.
        platform.clock.advance(0.3);
        EXPECT_EQ(platform.http.LiveRequestCount(), 3U);
    }
    // The tasks let go of their requests and their waits.
    EXPECT_EQ(platform.http.LiveRequestCount(), 0U);
    // A wait left in the clock would later resume a task whose controller no longer exists.
    EXPECT_EQ(platform.clock.PendingCount(), 0U);
    for (const char* path : {UpdateNumberPath, IncrementDownloadAmountPath, "/kavelinapp/Optik.png"})
        EXPECT_EQ(platform.http.Release(path), 0U);
    // Time goes on after the controller is gone: no further request, not even for Baeckerei, and
    // no event may follow.
    platform.clock.advance(1);
    EXPECT_EQ(platform.http.Requests().size(), 3U);
    EXPECT_TRUE(events.fired.empty());
}

} // namespace
