#include "OnboardingFixture.h"
#include "onboarding/RegionAuswaehlenController.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* RegionAmountsPath = "/kavelinapp/regionamounts.txt";
constexpr const char* UpdateRegionAmountsPath = "/kavelinapp/updateregionamounts.php";
constexpr int Kufstein = 3;
constexpr int Pongau = 7;

struct RegionEvents {
    int updated = 0;
    void Updated() { ++updated; }
};

// The region panel after a first start: the built-in regions stored and "5" selected.
class RegionAuswaehlenTest : public OnboardingTest {
protected:
    RegionAuswaehlenTest() {
        StorageController::SetupFirstStartIfNeccessary();
        chooser.dropDownRegionen = &dropDown;
        // As the screen binds the drop-down list.
        dropDown.OnValueChanged().Add([this](int value) { chooser.RegionOnValueChanged(value); });
        EventController::RegionUpdated.Subscribe(RegionUpdatedEventHandler(&events, &RegionEvents::Updated));
        chooser.attach();
    }

    void Choose(int option) {
        dropDown.SetValue(option);
        chooser.BtnSpeichernClicked();
        platform.clock.advance(1);
    }
    void SetOnline(bool online) {
        platform.reachability.Set(online ? Reachability::ReachableViaLocalAreaNetwork
                                         : Reachability::NotReachable);
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : platform.http.Requests())
            paths.push_back(request.path);
        return paths;
    }
    Form Credentials() const { return {{"username", "kavelin"}, {"password", "pw-from-settings"}}; }

    DropDown dropDown{"dropDownRegionen"};
    RegionEvents events;
    RegionAuswaehlenController chooser{view, settings};
};

TEST_F(RegionAuswaehlenTest, EitherEventFillsTheListWithTheStoredRegionsOnTheFirstOne) {
    EXPECT_FALSE(chooser.regionId);
    EventController::FireOfflineOrNoUpdate();
    ASSERT_EQ(dropDown.Options().size(), 13U);
    EXPECT_EQ(dropDown.Options().front(), "Gmunden und Kirchdorf (Bezirke)");
    EXPECT_EQ(dropDown.Options().back(), "Wels und Wels-Land");
    EXPECT_EQ(chooser.regionId, "5");
    EXPECT_EQ(chooser.selectedRegion->Id, "5");

    // A later list from the server: the first of its regions, in view too.
    dropDown.SetValue(Pongau);
    StorageController::CreateRegionen("20,Neustadt;1,Stadt Salzburg und angrenzende Gemeinden");
    StorageController::SetRegion("1");
    EventController::FireDownloadRegionenFinished();
    EXPECT_EQ(dropDown.Options(),
              (std::vector<std::string>{"Neustadt", "Stadt Salzburg und angrenzende Gemeinden"}));
    EXPECT_EQ(dropDown.Value(), 0);
    EXPECT_EQ(chooser.regionId, "20");
    EXPECT_EQ(chooser.selectedRegion->Id, "1");
}

TEST_F(RegionAuswaehlenTest, SetRegionShowsTheStoredRegionAndSavingItChangesNothing) {
    StorageController::SetRegion("1");
    EventController::FireOfflineOrNoUpdate();
    chooser.SetRegion();
    EXPECT_EQ(dropDown.Value(), 9);
    EXPECT_EQ(chooser.regionId, "1");

    chooser.BtnSpeichernClicked();
    platform.clock.advance(1);
    EXPECT_EQ(events.updated, 0);
    EXPECT_TRUE(platform.http.Requests().empty());
    EXPECT_EQ(store.GetString("Region"), "1");
}

TEST_F(RegionAuswaehlenTest, WithoutAStoredRegionNothingIsFilledOrSaved) {
    StorageController::SetRegion("99");
    EventController::FireOfflineOrNoUpdate();
    chooser.SetRegion();
    EXPECT_TRUE(dropDown.Options().empty());
    EXPECT_FALSE(chooser.regionId);
    chooser.BtnSpeichernClicked();
    EXPECT_EQ(store.GetString("Region"), "99");
    EXPECT_EQ(events.updated, 0);
}

TEST_F(RegionAuswaehlenTest, TheFirstSavedChangeIsCountedOnceOnTheServer) {
    platform.http.Answer(RegionAmountsPath, "Pongau,2;Kufstein,4,extra;");
    platform.http.Answer(UpdateRegionAmountsPath, "");
    EventController::FireOfflineOrNoUpdate();

    Choose(Kufstein);
    EXPECT_EQ(store.GetString("Region"), "13");
    EXPECT_EQ(events.updated, 1);
    const auto& requests = platform.http.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0], (RecordedRequest{"POST", RegionAmountsPath, Credentials()}));
    auto counted = Credentials();
    counted.push_back({"action", "Pongau,2;Kufstein,5"});
    EXPECT_EQ(requests[1], (RecordedRequest{"POST", UpdateRegionAmountsPath, counted}));
    EXPECT_EQ(store.GetInt("IsRegionUploaded", 0), 1);

    // Later changes are saved and announced, not counted.
    Choose(Pongau);
    EXPECT_EQ(store.GetString("Region"), "7");
    EXPECT_EQ(events.updated, 2);
    EXPECT_EQ(platform.http.Requests().size(), 2U);
}

struct UncountedCase {
    const char* what;
    bool online;
    // The request that fails, or none.
    std::string failingPath;
    std::vector<std::string> pathsOfTheFirstSave;
};

void PrintTo(const UncountedCase& each, std::ostream* out) {
    *out << each.what;
}

class UncountedRegionTest : public RegionAuswaehlenTest, public testing::WithParamInterface<UncountedCase> {};

TEST_P(UncountedRegionTest, IsSavedAndCountedWithTheNextChange) {
    const auto& param = GetParam();
    platform.http.Answer(RegionAmountsPath, "Kufstein,4");
    platform.http.Answer(UpdateRegionAmountsPath, "");
    if (!param.failingPath.empty())
        platform.http.Fail(param.failingPath, "Connection refused");
    SetOnline(param.online);
    EventController::FireOfflineOrNoUpdate();

    Choose(Kufstein);
    EXPECT_EQ(store.GetString("Region"), "13");
    EXPECT_EQ(events.updated, 1);
    EXPECT_EQ(Paths(), param.pathsOfTheFirstSave);
    EXPECT_EQ(store.GetInt("IsRegionUploaded", 0), 0);

    SetOnline(true);
    if (!param.failingPath.empty())
        platform.http.ClearProgram(param.failingPath);
    platform.http.Answer(RegionAmountsPath, "Kufstein,4");
    platform.http.Answer(UpdateRegionAmountsPath, "");
    Choose(Pongau);
    ASSERT_FALSE(platform.http.Requests().empty());
    EXPECT_EQ(platform.http.Requests().back().form.back(), (FormField{"action", "Kufstein,4;Pongau,1"}));
    EXPECT_EQ(store.GetInt("IsRegionUploaded", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Onboarding, UncountedRegionTest,
    testing::Values(UncountedCase{"Offline", false, "", {}},
                    UncountedCase{"CountDownloadFails", true, RegionAmountsPath, {RegionAmountsPath}},
                    UncountedCase{"CountUploadFails",
                                  true,
                                  UpdateRegionAmountsPath,
                                  {RegionAmountsPath, UpdateRegionAmountsPath}}),
    [](const testing::TestParamInfo<UncountedCase>& each) { return std::string(each.param.what); });

TEST_F(RegionAuswaehlenTest, ACountThatIsNoNumberIsNotPosted) {
    platform.http.Answer(RegionAmountsPath, "Kufstein,viele;Pongau,2");
    EventController::FireOfflineOrNoUpdate();
    Choose(Kufstein);
    EXPECT_EQ(Paths(), std::vector<std::string>{RegionAmountsPath});
    EXPECT_EQ(store.GetInt("IsRegionUploaded", 0), 0);
    EXPECT_EQ(store.GetString("Region"), "13");
}

} // namespace
