#include "server/ServerProtocol.h"
#include "shell/MainScreenFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* RegionAmountsPath = "/kavelinapp/regionamounts.txt";
constexpr const char* UpdateRegionAmountsPath = "/kavelinapp/updateregionamounts.php";
constexpr const char* IncrementRegionAmountPath = "/kavelinapp/incrementregionamount.php";
constexpr int Kufstein = 3;
constexpr int Pongau = 7;

struct RegionEvents {
    int updated = 0;
    void Updated() { ++updated; }
};

// The region panel of the real screen after a first start: the built-in regions stored and "5"
// selected. Each test starts the screen offline once it has set up the store.
class RegionAuswaehlenTest : public MainScreenFixture {
protected:
    RegionAuswaehlenTest() {
        store.SetInt(StoredKeys::IsFirstStart, 1);
        StorageController::SetupFirstStartIfNeccessary();
        EventController::RegionUpdated.Subscribe(RegionUpdatedEventHandler(&events, &RegionEvents::Updated));
    }

    // The menu's region button, an option and save, and the time the answers need.
    void ChooseAndSave(int option) {
        Tap("Main/btnRegionAuswaehlen");
        Choose("RegionAuswaehlen/dropDownRegionen", option);
        Tap("RegionAuswaehlen/btnSpeichern");
        platform.clock.advance(1);
    }
    void SetOnline(bool online) {
        platform.reachability.Set(online ? Reachability::ReachableViaLocalAreaNetwork
                                         : Reachability::NotReachable);
    }
    // The requests of the region count, the whole list's read and post too; a saved region also fetches
    // its banners.
    std::vector<RecordedRequest> CountRequests() const {
        std::vector<RecordedRequest> requests;
        for (const auto& request : platform.http.Requests())
            if (request.path == RegionAmountsPath || request.path == UpdateRegionAmountsPath ||
                request.path == IncrementRegionAmountPath)
                requests.push_back(request);
        return requests;
    }
    std::vector<std::string> CountPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : CountRequests())
            paths.push_back(request.path);
        return paths;
    }
    Form Credentials() const { return {{"username", "kavelin"}, {"password", "pw-from-settings"}}; }
    RecordedRequest Increment(const std::string& name) const {
        auto form = Credentials();
        form.push_back({"name", name});
        return {"POST", IncrementRegionAmountPath, form};
    }
    const std::vector<std::string>& Options() const {
        return Get<DropDown>("RegionAuswaehlen/dropDownRegionen").Options();
    }
    int Value() const { return Get<DropDown>("RegionAuswaehlen/dropDownRegionen").Value(); }

    RegionEvents events;
};

TEST_F(RegionAuswaehlenTest, StartUpFillsTheListWithTheStoredRegionsAndALaterListShowsItsFirst) {
    Start();
    ASSERT_EQ(Options().size(), 13U);
    EXPECT_EQ(Options().front(), "Gmunden und Kirchdorf (Bezirke)");
    EXPECT_EQ(Options().back(), "Wels und Wels-Land");
    EXPECT_EQ(Value(), 0);

    // A list from the server while the user is choosing: its first region is in view, and a save
    // stores what the user sees.
    Tap("Main/btnRegionAuswaehlen");
    Choose("RegionAuswaehlen/dropDownRegionen", Pongau);
    StorageController::CreateRegionen("20,Neustadt;1,Stadt Salzburg und angrenzende Gemeinden");
    StorageController::SetRegion("1");
    EventController::FireDownloadRegionenFinished();
    EXPECT_EQ(Options(), (std::vector<std::string>{"Neustadt", "Stadt Salzburg und angrenzende Gemeinden"}));
    EXPECT_EQ(Value(), 0);
    Tap("RegionAuswaehlen/btnSpeichern");
    EXPECT_EQ(store.GetString(StoredKeys::Region), "20");
    EXPECT_EQ(events.updated, 1);
}

// The start-up's content check waits on a silent server: the region panel, opened from the terms of
// a new installation or from the menu, still offers the stored regions, and the save works.
TEST_F(RegionAuswaehlenTest, OpenedBeforeTheContentCheckAnswersTheListShowsTheStoredRegions) {
    for (const bool fromTheTerms : {true, false}) {
        SCOPED_TRACE(fromTheTerms ? "from the terms" : "from the menu");
        store.SetInt(StoredKeys::Nutzungsbedingungen, fromTheTerms ? 0 : 1);
        StorageController::SetRegion("5");
        SetOnline(true);
        platform.http.Hold(std::string(ServerProtocol::UpdateNumberPath));
        Start();
        if (fromTheTerms) {
            Switch("Nutzungsbedingungen/togAkzeptieren", true);
            Tap("Nutzungsbedingungen/btnFortfahren");
        } else {
            Tap("Main/btnRegionAuswaehlen");
        }
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"RegionAuswaehlen"});
        EXPECT_EQ(Options().size(), 13U);
        Choose("RegionAuswaehlen/dropDownRegionen", Kufstein);
        Tap("RegionAuswaehlen/btnSpeichern");
        EXPECT_EQ(store.GetString(StoredKeys::Region), "13");
    }
}

TEST_F(RegionAuswaehlenTest, TheMenuShowsTheStoredRegionAndSavingItChangesNothing) {
    Start();
    StorageController::SetRegion("1");
    Tap("Main/btnRegionAuswaehlen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"RegionAuswaehlen"});
    EXPECT_EQ(Value(), 9);

    SetOnline(true);
    Tap("RegionAuswaehlen/btnSpeichern");
    platform.clock.advance(1);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(events.updated, 0);
    EXPECT_TRUE(CountRequests().empty());
    EXPECT_EQ(store.GetString(StoredKeys::Region), "1");
}

// A selection the list lacks (a factory reset keeps a region of the content server's list) still
// offers the regions there are; it stays until the user saves the one shown.
TEST_F(RegionAuswaehlenTest, ASelectionTheListLacksStaysUntilTheUserSavesAListedRegion) {
    StorageController::SetRegion("99");
    Start();
    Tap("Main/btnRegionAuswaehlen");
    ASSERT_FALSE(Options().empty());
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(store.GetString(StoredKeys::Region), "99");
    Tap("RegionAuswaehlen/btnSpeichern");
    EXPECT_EQ(store.GetString(StoredKeys::Region), StorageController::LoadRegionen().front().Id);
    EXPECT_EQ(events.updated, 1);
}

TEST_F(RegionAuswaehlenTest, TheFirstSavedChangeIsCountedOnceOnTheServer) {
    platform.http.Answer(IncrementRegionAmountPath, "Pongau,2;Kufstein,5");
    Start();
    SetOnline(true);

    ChooseAndSave(Kufstein);
    EXPECT_EQ(store.GetString(StoredKeys::Region), "13");
    EXPECT_EQ(events.updated, 1);
    EXPECT_EQ(CountRequests(), std::vector<RecordedRequest>{Increment("Kufstein")});
    EXPECT_EQ(store.GetInt(StoredKeys::IsRegionUploaded, 0), 1);

    // Later changes are saved and announced, not counted.
    ChooseAndSave(Pongau);
    EXPECT_EQ(store.GetString(StoredKeys::Region), "7");
    EXPECT_EQ(events.updated, 2);
    EXPECT_EQ(CountRequests().size(), 1U);
}

struct UncountedCase {
    const char* what;
    bool online;
    // How the server answers the count: 0 when it cannot be reached, a status of 400 or higher, or 200.
    int status;
};

void PrintTo(const UncountedCase& each, std::ostream* out) {
    *out << each.what;
}

class UncountedRegionTest : public RegionAuswaehlenTest, public testing::WithParamInterface<UncountedCase> {};

TEST_P(UncountedRegionTest, IsSavedAndCountedWithTheNextChange) {
    const auto& param = GetParam();
    if (param.status == 0)
        platform.http.Fail(IncrementRegionAmountPath, "Connection refused");
    else
        platform.http.FailWithStatus(IncrementRegionAmountPath, param.status);
    Start();
    SetOnline(param.online);

    ChooseAndSave(Kufstein);
    EXPECT_EQ(store.GetString(StoredKeys::Region), "13");
    EXPECT_EQ(events.updated, 1);
    EXPECT_EQ(CountRequests(), param.online ? std::vector<RecordedRequest>{Increment("Kufstein")}
                                            : std::vector<RecordedRequest>{});
    EXPECT_EQ(store.GetInt(StoredKeys::IsRegionUploaded, 0), 0);

    SetOnline(true);
    platform.http.Answer(IncrementRegionAmountPath, "Kufstein,4;Pongau,1");
    ChooseAndSave(Pongau);
    ASSERT_FALSE(CountRequests().empty());
    EXPECT_EQ(CountRequests().back(), Increment("Pongau"));
    EXPECT_EQ(store.GetInt(StoredKeys::IsRegionUploaded, 0), 1);
}

// 409: the server's record of the region holds no count it can raise.
INSTANTIATE_TEST_SUITE_P(Onboarding, UncountedRegionTest,
                         testing::Values(UncountedCase{"Offline", false, 0},
                                         UncountedCase{"CountUnreachable", true, 0},
                                         UncountedCase{"CountRefused", true, 409}),
                         [](const testing::TestParamInfo<UncountedCase>& each) {
                             return std::string(each.param.what);
                         });

} // namespace
