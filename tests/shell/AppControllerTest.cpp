#include "shell/AppController.h"

#include "shell/AppControllerFixture.h"

#include <cmath>

namespace {

using Lists = Enums::ListStates;

TEST_F(AppControllerTest, SwipesSwitchOneStepOnlyWhenLongerFlatterAndFasterThanTheThresholds) {
    // The offset whose angle comes out as exactly 20 degrees, as the gesture computes it.
    float y20 = 400 * std::tan(20 / 57.295776F);
    while (std::abs(std::atan(y20 / 400)) * 57.295776F < 20)
        y20 = std::nextafter(y20, 1000.0F);
    while (std::abs(std::atan(y20 / 400)) * 57.295776F > 20)
        y20 = std::nextafter(y20, 0.0F);
    ASSERT_EQ(std::abs(std::atan(y20 / 400)) * 57.295776F, 20.0F);

    struct Row {
        const char* what;
        Lists from;
        float dx; // end minus start, screen pixels; negative is to the left
        float dy;
        double seconds;
        Lists to;
    };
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
    for (const auto& row : rows) {
        app.UpdateListState(row.from);
        Swipe(500, 800, 500 + row.dx, 800 + row.dy, row.seconds);
        EXPECT_EQ(AppController::listState, row.to) << row.what;
    }
    // Every swipe with a sideways part is logged, switching or not; the straight one is not.
    EXPECT_EQ(platform.log.Lines().size(), rows.size() - 1);
    EXPECT_EQ(InfoLines().front(), "Distance: 400 Angle: 0 Speed: 1600");
}

TEST_F(AppControllerTest, SlideTriggersSelectOneListAndTakeBackWhatTheOthersLatched) {
    app.SetSlideTriggers(true, false, false);
    app.SetSlideTriggers(false, true, false);
    EXPECT_EQ(imgList.State(), "Angehoerige");
    EXPECT_EQ(slideContainer.State(), "Angehoerige");
    EXPECT_EQ(txtNotrufe.State(), "Unselected");
    EXPECT_EQ(txtAngehoerige.State(), "Selected");
    EXPECT_EQ(txtSonstige.State(), "Unselected");
    EXPECT_TRUE(imgList.Triggers().empty());
    EXPECT_TRUE(slideContainer.Triggers().empty());
    EXPECT_EQ(txtSonstige.Triggers(), std::vector<std::string>{"UnselectTrigger"});

    app.SetSlideTriggers(false, false, true);
    EXPECT_EQ(slideContainer.State(), "Sonstige");
    EXPECT_EQ(txtSonstige.State(), "Selected");
    EXPECT_EQ(txtAngehoerige.State(), "Unselected");
    EXPECT_TRUE(txtSonstige.Triggers().empty());
}

TEST_F(AppControllerTest, ListButtonsAndTheTutorialSetTheListState) {
    // Offline, so the log holds only the swipes.
    platform.reachability.Set(Reachability::NotReachable);
    StartApp();
    app.BtnSonstigeClicked();
    EXPECT_EQ(AppController::listState, Lists::SONSTIGE);
    app.BtnAngehoerigeClicked();
    EXPECT_EQ(AppController::listState, Lists::ANGEHOERIGE);
    app.BtnNotrufeClicked();
    EXPECT_EQ(AppController::listState, Lists::NOTRUFE);

    EventController::FireTutorialStateChanged(true);
    const auto logged = platform.log.Lines().size();
    Swipe(500, 800, 100, 800, 0.25);
    EXPECT_EQ(AppController::listState, Lists::NOTRUFE);
    EXPECT_EQ(platform.log.Lines().size(), logged);

    EventController::FireTutorialStateChanged(false);
    Swipe(500, 800, 100, 800, 0.25);
    EXPECT_EQ(AppController::listState, Lists::ANGEHOERIGE);
}

TEST_F(AppControllerTest, UntilTheTermsAreAcceptedOnlyTheTermsPanelIsShown) {
    for (const int accepted : {0, 1}) {
        Panel mainScreen{"Main", PanelAnimators::ShowHide()};
        Panel ads{"Ads", PanelAnimators::ShowHide()};
        Panel terms{"Nutzungsbedingungen", PanelAnimators::ShowHide()};
        app.animatorPnlMain = &mainScreen;
        app.animatorPnlAds = &ads;
        app.animatorPnlNutzungsbedinungen = &terms;
        store.SetInt("Nutzungsbedingungen", accepted);
        app.activate();
        EXPECT_EQ(mainScreen.State(), accepted ? "ShownFast" : "Hidden");
        EXPECT_EQ(ads.State(), accepted ? "Shown" : "Hidden");
        EXPECT_EQ(terms.State(), accepted ? "Hidden" : "Shown");
    }
}

TEST_F(AppControllerTest, AnOfflineFirstStartSetsUpTheStoreAndFillsTheListsFromIt) {
    platform.reachability.Set(Reachability::NotReachable);
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    StartApp();

    EXPECT_EQ(events.fired,
              (std::vector<std::string>{"OfflineOrNoUpdate", "ProfileUpdated", "KrankheitenUpdated",
                                        "AllergienUpdated", "MedikamenteUpdated"}));
    EXPECT_EQ(store.GetInt("IsFirstStart", 1), 0);
    EXPECT_EQ(Labels(sonstigeContent),
              (std::vector<std::string>{"Apotheke", "Ärztenotdienst", "Bergrettung", "ARBÖ", "ÖAMTC",
                                        "Gasnotruf", "Vergiftungszentrale", "Rat auf Draht"}));
    EXPECT_EQ(Labels(angehoerigeContent), std::vector<std::string>{"Mama"});
    EXPECT_EQ(store.GetString("A_Keys"), "Mama");
    EXPECT_TRUE(platform.dataDirectory.Exists("Kavelin.png"));
    // Asked once for the installation count and once for the update check.
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Internet:False", "Internet:False"}));
}

TEST_F(AppControllerTest, AnOnlineStartOfACountedInstallationAsksForTheNetworkOnce) {
    store.SetInt("IsDownloadVerified", 1);
    StartApp();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Internet:True"});
    EXPECT_EQ(events.fired.front(), "ProfileUpdated");
    EXPECT_EQ(sonstigeContent.ChildCount(), 8U);
}

} // namespace
