/*
 * Drives the menu and the about panel through taps and back presses and reads the outcome from
 * panel states, opened URLs and the app's lifecycle. A test calls Start first, then opens the menu
 * and taps an entry; panels opened from there are left again with the back key. The last test also
 * reads the store's file anew to see what quitting left on the disk.
 */
#include "shell/MainScreenFixture.h"

#include <string>
#include <vector>

namespace {

// The menu bar and the menu over the main screen, the about panel with its privacy policy, and quit.
class MenuTest : public MainScreenFixture {
protected:
    // Set before a test calls Start; the about test expects this address as the label's text and
    // as the beginning of the privacy page's URL.
    MenuTest() { settings.productWebsite = "https://kavelin.test"; }

    std::string Menu() const { return State("Main/animatorPnlMenu"); }
};

TEST_F(MenuTest, TheMenuButtonOpensTheMenuAndTheBackKeyOrTheShadeClosesIt) {
    Start();
    EXPECT_EQ(Menu(), "Hidden");
    Tap("Main/btnMenu");
    EXPECT_EQ(Menu(), "Shown");
    PressBack();
    EXPECT_EQ(Menu(), "Hidden");
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 0) << "the back key closes the menu, not the app";
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    // With the menu closed and Main in front, the same key now moves the app to the background, so
    // the count goes from 0 to 1.
    PressBack();
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 1);

    Tap("Main/btnMenu");
    Tap("Main/btnMenuSchliessen");
    EXPECT_EQ(Menu(), "Hidden");
}

TEST_F(MenuTest, EachEntryClosesTheMenuOpensItsPanelAndTheBackKeyLeadsToTheMainScreen) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Main/btnHinzufuegen", "ListeAuswaehlen"},
        {"Main/btnRegionAuswaehlen", "RegionAuswaehlen"},
        {"Main/btnAlleInserenten", "AlleInserenten"},
        {"Main/btnUeber", "Ueber"},
        {"Main/btnWerkseinstellungen", "Werkseinstellungen"},
    };
    Start();
    // All entries run on one started screen, so each round has to end as it began, with Main in
    // front and the menu hidden.
    for (const auto& [entry, panel] : entries) {
        SCOPED_TRACE(entry);
        Tap("Main/btnMenu");
        Tap(entry);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{panel});
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
        EXPECT_EQ(Menu(), "Hidden");
    }
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 0);
}

TEST_F(MenuTest, TheAboutLinksOpenTheWebSiteAndItsPrivacyPage) {
    Start();
    Tap("Main/btnMenu");
    Tap("Main/btnUeber");
    EXPECT_EQ(Text("Ueber/txtKavelinURL"), "https://kavelin.test");
    // rfind with position 0 can match only at the beginning, so this asks for the prefix and
    // leaves the version itself open.
    EXPECT_EQ(Text("Ueber/txtVersion").rfind("Version ", 0), 0u);
    Tap("Ueber/btnKavelinURL");
    Tap("Ueber/btnDatenschutzrichtlinieURL");
    EXPECT_EQ(OpenedUrls(),
              (std::vector<std::string>{"https://kavelin.test",
                                        "https://kavelin.test/index.php/datenschutzrichtlinien/"}));
}

TEST_F(MenuTest, ThePrivacyPolicyOpensFromTheAboutPanelAndTheBackKeyReturnsThere) {
    Start();
    Tap("Main/btnMenu");
    Tap("Main/btnUeber");
    Tap("Ueber/btnDatenschutzrichtlinie");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Datenschutzrichtlinie"});
    EXPECT_NE(Text("Datenschutzrichtlinie/txtDatenschutzrichtlinie").find("Werkseinstellungen"),
              std::string::npos);
    // Back goes one level at a time: from the policy to Ueber, and only then to Main.
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Ueber"});
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

TEST_F(MenuTest, BeendenCommitsTheStoreAndEndsTheApp) {
    Start();
    // Written past the storage façade, so only a flush puts it on the disk.
    store.SetString("Ungesichert", "noch im Speicher");
    Tap("Main/btnMenu");
    Tap("Main/btnBeenden");
    EXPECT_TRUE(platform.lifecycle.HasQuit());
    EXPECT_EQ(Menu(), "Hidden");
    // A second connection to the same file sees only what the first has committed, so the value
    // cannot come from the memory of the store that is still open.
    SqliteKeyValueStore reopened{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    EXPECT_EQ(reopened.GetString("Ungesichert"), "noch im Speicher");
}

} // namespace
