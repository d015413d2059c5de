/*
 * Drives the real main screen in simulated time and checks how it starts up and how it switches
 * between its three lists. A test first prepares the store, the network state and, where needed,
 * the event recorder, and only then calls Start, because start-up reads the first two and fires
 * into the third. Swipes and taps then run frames, and the outcome is read from the panels'
 * animator states, their pending triggers, the log and the static AppController::listState.
 */
#include "shell/AppController.h"

#include "screen/KavelinBanner.h"
#include "shell/MainScreenFixture.h"
#include "shell/StartupEvents.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

namespace {

using Lists = Enums::ListStates;

// The main screen's start-up and its switch between the three lists.
class AppControllerOnScreenTest : public MainScreenFixture {
protected:
    // One frame with the first touch in `phase` at (x, y), after `seconds` of virtual time.
    void TouchFrame(double seconds, TouchPhase phase, float x, float y) {
        // The clock moves before the frame runs, so the screen handles the touch at the new time
        // and a gesture's duration does not depend on how fast the test runs.
        platform.clock.advance(seconds);
        platform.input.SetTouches({{phase, x, y}});
        Frame();
    }
    // The gesture consists of its two ends, with no frame in between. The 0.5 s pass before the
    // finger lands, so they separate it from earlier input without adding to its duration: 400 px
    // with `seconds` = 0.25 is logged as speed 1600.
    void Swipe(float x0, float y0, float x1, float y1, double seconds) {
        TouchFrame(0.5, TouchPhase::Began, x0, y0);
        TouchFrame(seconds, TouchPhase::Ended, x1, y1);
    }
    // A list's name, as its title button and the slide container's state spell it.
    static std::string ListName(Lists list) {
        // Indexed by the enumerator's value, so the order must follow Enums::ListStates: NOTRUFE
        // is 0, ANGEHOERIGE 1, SONSTIGE 2. The spelling matters too, because widget ids are built
        // from it.
        static constexpr std::array<const char*, 3> names = {"Notrufe", "Angehoerige", "Sonstige"};
        return names[static_cast<std::size_t>(list)];
    }
    void ShowList(Lists list) { Tap("Main/btn" + ListName(list)); }

    StartupEvents events;
};

TEST_F(AppControllerOnScreenTest, SwipesSwitchOneStepOnlyWhenLongerFlatterAndFasterThanTheThresholds) {
    // The offset whose angle comes out as exactly 20 degrees, as the gesture computes it.
    float y20 = 400 * std::tan(20 / 57.295776F);
    // The tangent is rounded, so the first guess, about 145.6, may lie a few floats off. This loop
    // steps up one float at a time while the angle is below 20, the next one steps down while it
    // is above.
    while (std::abs(std::atan(y20 / 400)) * 57.295776F < 20)
        y20 = std::nextafter(y20, 1000.0F);
    while (std::abs(std::atan(y20 / 400)) * 57.295776F > 20)
        y20 = std::nextafter(y20, 0.0F);
    // Neighbouring floats could step over 20 without hitting it; the test then stops here instead
    // of running on with an offset that is not on the limit.
    ASSERT_EQ(std::abs(std::atan(y20 / 400)) * 57.295776F, 20.0F);

    struct Row {
        const char* what;
        Lists from;
        float dx; // end minus start, screen pixels; negative is to the left
        float dy;
        double seconds;
        Lists to;
    };
    // Rows near a limit keep the other two values well inside theirs, so one threshold alone
    // decides. 250 px in 0.125 s is 2000 px/s and flat, so only the length can hold it back; 500
    // px takes 0.5 s for exactly 1000 px/s and 0.4375 s for about 1143. The durations are sums of
    // powers of two, which floating point holds without rounding. The later rows check that the
    // outer lists do not wrap around.
    const std::vector<Row> rows = {
        {"400 px left in 0.25 s", Lists::NOTRUFE, -400, 0, 0.25, Lists::ANGEHOERIGE},
        {"250 px", Lists::NOTRUFE, -250, 0, 0.125, Lists::NOTRUFE},
        {"exactly 300 px", Lists::NOTRUFE, -300, 0, 0.125, Lists::NOTRUFE},
        {"301 px", Lists::NOTRUFE, -301, 0, 0.125, Lists::ANGEHOERIGE},
        {"exactly 1000 px/s", Lists::NOTRUFE, -500, 0, 0.5, Lists::NOTRUFE},
        {"1143 px/s", Lists::NOTRUFE, -500, 0, 0.4375, Lists::ANGEHOERIGE},
        {"30 degrees", Lists::NOTRUFE, -4000, 2309.4F, 0.125, Lists::NOTRUFE},
        {"exactly 20 degrees", Lists::NOTRUFE, -400, y20, 0.125, Lists::NOTRUFE},
        {"19.9 degrees", Lists::NOTRUFE, -400, -144.8F, 0.125, Lists::ANGEHOERIGE},
        {"left from Angehoerige", Lists::ANGEHOERIGE, -400, 0, 0.25, Lists::SONSTIGE},
        {"left from Sonstige", Lists::SONSTIGE, -400, 0, 0.25, Lists::SONSTIGE},
        {"right from Sonstige", Lists::SONSTIGE, 400, 0, 0.25, Lists::ANGEHOERIGE},
        {"right from Angehoerige", Lists::ANGEHOERIGE, 400, 10, 0.25, Lists::NOTRUFE},
        {"right from Notrufe", Lists::NOTRUFE, 400, 0, 0.25, Lists::NOTRUFE},
        {"straight down", Lists::ANGEHOERIGE, 0, 900, 0.125, Lists::ANGEHOERIGE},
    };
    Start();
    // Start-up has already written to the log, so the swipes' lines are counted from here.
    const auto logged = platform.log.Lines().size();
    for (const auto& row : rows) {
        // Each row picks its own starting list by button, so it does not depend on where the row
        // before ended.
        ShowList(row.from);
        Swipe(500, 800, 500 + row.dx, 800 + row.dy, row.seconds);
        EXPECT_EQ(State("Main/animatorPnlSlideContainer"), ListName(row.to)) << row.what;
        EXPECT_EQ(State("Main/animatorTxt" + ListName(row.to)), "Selected") << row.what;
        EXPECT_EQ(AppController::listState, row.to) << row.what;
    }
    // Every swipe with a sideways part is logged, switching or not; the straight one is not.
    EXPECT_EQ(platform.log.Lines().size(), logged + rows.size() - 1);
    // The first row's line: 400 px in 0.25 s gives 400 / 0.25 = 1600, and with no vertical part
    // the angle is 0.
    EXPECT_EQ(LogLines().at(logged), "Distance: 400 Angle: 0 Speed: 1600");
}

TEST_F(AppControllerOnScreenTest, ListButtonsSelectOneListAndTakeBackWhatTheOthersLatched) {
    Start();
    // The Notrufe are in view already: their trigger stays set until the next list takes it back.
    ShowList(Lists::NOTRUFE);
    ShowList(Lists::ANGEHOERIGE);
    EXPECT_EQ(State("Main/animatorImgList"), "Angehoerige");
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Angehoerige");
    EXPECT_EQ(State("Main/animatorTxtNotrufe"), "Unselected");
    EXPECT_EQ(State("Main/animatorTxtAngehoerige"), "Selected");
    EXPECT_EQ(State("Main/animatorTxtSonstige"), "Unselected");
    EXPECT_TRUE(Get<Panel>("Main/animatorImgList").Triggers().empty());
    EXPECT_TRUE(Get<Panel>("Main/animatorPnlSlideContainer").Triggers().empty());
    // Sonstige was unselected already, so no transition used up its trigger and it stays pending.
    EXPECT_EQ(Get<Panel>("Main/animatorTxtSonstige").Triggers(), std::vector<std::string>{"UnselectTrigger"});
    EXPECT_EQ(AppController::listState, Lists::ANGEHOERIGE);

    ShowList(Lists::SONSTIGE);
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Sonstige");
    EXPECT_EQ(State("Main/animatorTxtSonstige"), "Selected");
    EXPECT_EQ(State("Main/animatorTxtAngehoerige"), "Unselected");
    // The pending UnselectTrigger from the step before must be gone, or it could unselect the
    // title that was just selected.
    EXPECT_TRUE(Get<Panel>("Main/animatorTxtSonstige").Triggers().empty());
    EXPECT_EQ(AppController::listState, Lists::SONSTIGE);

    ShowList(Lists::NOTRUFE);
    EXPECT_EQ(State("Main/animatorImgList"), "Notrufe");
    EXPECT_EQ(State("Main/animatorTxtNotrufe"), "Selected");
    EXPECT_EQ(AppController::listState, Lists::NOTRUFE);
}

TEST_F(AppControllerOnScreenTest, ATapOnTheListInViewDoesNotPullItBackAfterTheNextSwitch) {
    Start();
    // All three pairs run on one screen, each going on from the list where the last one ended.
    for (const auto& [again, next] :
         {std::pair{Lists::ANGEHOERIGE, Lists::NOTRUFE}, std::pair{Lists::SONSTIGE, Lists::ANGEHOERIGE},
          std::pair{Lists::SONSTIGE, Lists::NOTRUFE}}) {
        ShowList(again);
        // The second tap finds the list already in view, so its trigger has no transition to use
        // it up. If the switch to `next` left it set, the container would slide back to `again`.
        ShowList(again);
        ShowList(next);
        EXPECT_EQ(State("Main/animatorPnlSlideContainer"), ListName(next)) << ListName(again);
        EXPECT_EQ(State("Main/animatorImgList"), ListName(next)) << ListName(again);
        EXPECT_EQ(State("Main/animatorTxt" + ListName(next)), "Selected") << ListName(again);
        EXPECT_EQ(State("Main/animatorTxt" + ListName(again)), "Unselected") << ListName(again);
        EXPECT_EQ(AppController::listState, next);
    }
}

TEST_F(AppControllerOnScreenTest, WhileTheTutorialRunsSwipesAreIgnored) {
    Start();
    EventController::FireTutorialStateChanged(true);
    // An ignored swipe must not even be logged, so the line count is compared as well as the list.
    const auto logged = platform.log.Lines().size();
    Swipe(500, 800, 100, 800, 0.25);
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Notrufe");
    EXPECT_EQ(platform.log.Lines().size(), logged);

    EventController::FireTutorialStateChanged(false);
    // The same swipe as before now switches, which shows that the tutorial held it back and not
    // its length, angle or speed.
    Swipe(500, 800, 100, 800, 0.25);
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Angehoerige");
    EXPECT_EQ(AppController::listState, Lists::ANGEHOERIGE);
}

TEST_F(AppControllerOnScreenTest, UntilTheTermsAreAcceptedOnlyTheTermsPanelIsShown) {
    for (const int accepted : {0, 1}) {
        // Written before Start because the choice of panel is made at start-up. The second pass
        // builds a new screen on the same store, so it stands for a restart after accepting.
        store.SetInt(StoredKeys::Nutzungsbedingungen, accepted);
        Start();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{accepted ? "Main" : "Nutzungsbedingungen"});
        EXPECT_EQ(State("Main"), accepted ? "ShownFast" : "Hidden");
        EXPECT_EQ(State("Main/animatorPnlAds"), accepted ? "Shown" : "Hidden");
    }
}

TEST_F(AppControllerOnScreenTest, AnOfflineFirstStartSetsUpTheStoreAndFillsTheListsFromIt) {
    // Overrides the fixture's 0, which stands for an earlier start. The contact is saved and the
    // recorder subscribed before Start, as the lists are filled and the events fired during it.
    store.SetInt(StoredKeys::IsFirstStart, 1);
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    events.Subscribe();
    Start();

    EXPECT_EQ(events.fired,
              (std::vector<std::string>{"OfflineOrNoUpdate", "ProfileUpdated", "KrankheitenUpdated",
                                        "AllergienUpdated", "MedikamenteUpdated"}));
    // The fallback of 1 makes a missing key fail as well: start-up has to have stored the 0.
    EXPECT_EQ(store.GetInt(StoredKeys::IsFirstStart, 1), 0);
    EXPECT_EQ(Labels("Main/transformSonstigeContent"),
              (std::vector<std::string>{"Apotheke", "Ärztenotdienst", "Bergrettung", "ARBÖ", "ÖAMTC",
                                        "Gasnotruf", "Vergiftungszentrale", "Rat auf Draht"}));
    EXPECT_EQ(Labels("Main/transformAngehoerigeContent"), std::vector<std::string>{"Mama"});
    EXPECT_EQ(store.GetString("A_Keys"), "Mama");
    // The banner the build encoded is the one drawn in code.
    std::ifstream file(std::filesystem::path(platform.dataDirectory.Path()) / "Kavelin.png",
                       std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read; a file that
    // cannot be opened gives an empty string.
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    const auto banner = platform.pictures.DecodePng(png, "Kavelin");
    ASSERT_TRUE(banner.has_value());
    const auto drawn = KavelinBanner();
    // Compares size and pixels after decoding, so the PNG's compression may differ without failing
    // the test.
    EXPECT_EQ(std::tie(banner->width, banner->height, banner->rgba),
              std::tie(drawn.width, drawn.height, drawn.rgba));
    // Asked once for the installation count and once for the update check.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Internet:False", "Internet:False"}));
}

TEST_F(AppControllerOnScreenTest, AnOnlineStartOfACountedInstallationAsksForTheNetworkOnce) {
    store.SetInt(StoredKeys::IsFirstStart, 1);
    // Marks the installation as counted, which leaves the update check as the one that asks for
    // the network: one log line here against two in the offline start.
    store.SetInt(StoredKeys::IsDownloadVerified, 1);
    platform.reachability.Set(Reachability::ReachableViaLocalAreaNetwork);
    events.Subscribe();
    Start();
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Internet:True"});
    // With the network there, OfflineOrNoUpdate must not come first.
    EXPECT_EQ(events.fired.front(), "ProfileUpdated");
    EXPECT_EQ(Get("Main/transformSonstigeContent").ChildCount(), 8U);
}

} // namespace
