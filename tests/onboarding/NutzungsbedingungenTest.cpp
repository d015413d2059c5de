/*
 * Checks the terms panel of a first start and the ways out of it: accepting leads on to the region
 * panel and then the main screen, cancelling quits, and the back key sends the app to the
 * background. The acceptance is stored when continue is pressed, not when the toggle is switched.
 */
#include "shell/MainScreenFixture.h"

namespace {

// A first start: the terms are not accepted yet.
class NutzungsbedingungenTest : public MainScreenFixture {
protected:
    NutzungsbedingungenTest() {
        // The key must be gone before Start(), which opens the terms panel because of it.
        store.DeleteKey(StoredKeys::Nutzungsbedingungen);
        Start();
    }

    bool IsContinueEnabled() const {
        return IsEnabled("Nutzungsbedingungen/btnFortfahren", "Nutzungsbedingungen/txtFortfahren");
    }
};

TEST_F(NutzungsbedingungenTest, ContinueFollowsTheAcceptToggle) {
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Nutzungsbedingungen"});
    EXPECT_FALSE(IsContinueEnabled());
    Switch("Nutzungsbedingungen/togAkzeptieren", true);
    EXPECT_TRUE(IsContinueEnabled());
    Switch("Nutzungsbedingungen/togAkzeptieren", false);
    EXPECT_FALSE(IsContinueEnabled());
}

TEST_F(NutzungsbedingungenTest, ContinueWhileOffDoesNothingAndOnceOnRecordsTheAcceptanceAndLeadsToTheRegion) {
    // TryTap() reports the refused press as false, so the test can go on to check that nothing was
    // stored or opened.
    EXPECT_FALSE(TryTap("Nutzungsbedingungen/btnFortfahren"));
    EXPECT_FALSE(store.HasKey(StoredKeys::Nutzungsbedingungen));
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Nutzungsbedingungen"});

    Switch("Nutzungsbedingungen/togAkzeptieren", true);
    Tap("Nutzungsbedingungen/btnFortfahren");
    EXPECT_EQ(store.GetInt(StoredKeys::Nutzungsbedingungen, 0), 1);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"RegionAuswaehlen"});
    // The banner area comes in already, so it is there with the main screen.
    EXPECT_EQ(State("Main/animatorPnlAds"), "Shown");
    EXPECT_FALSE(platform.lifecycle.HasQuit());

    Tap("RegionAuswaehlen/btnSpeichern");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

TEST_F(NutzungsbedingungenTest, TheBackKeyFromTheRegionLeadsToTheMainScreenAndFromTheTermsAway) {
    PressBack();
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 1);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Nutzungsbedingungen"});

    Switch("Nutzungsbedingungen/togAkzeptieren", true);
    Tap("Nutzungsbedingungen/btnFortfahren");
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    // Still 1: the back key on the region panel went to the main screen and did not send the app
    // away again.
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 1);
}

TEST_F(NutzungsbedingungenTest, CancelEndsTheAppWithoutAccepting) {
    // Switched on first, to show that the toggle alone stores nothing.
    Switch("Nutzungsbedingungen/togAkzeptieren", true);
    Tap("Nutzungsbedingungen/btnAbbrechen");
    EXPECT_TRUE(platform.lifecycle.HasQuit());
    EXPECT_FALSE(store.HasKey(StoredKeys::Nutzungsbedingungen));
}

} // namespace
