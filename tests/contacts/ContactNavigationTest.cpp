/*
 * Walks through the contact Panels of the main screen and compares the Panels shown with the
 * expected one after each path. The paths are rows of a table: each row starts the screen again,
 * runs its steps, checks the Panel and then presses back once. Two contacts are stored first,
 * since the paths to the details and edit Panels begin at a list entry. A second test covers the
 * two toggles of the list choice, whose state decides which add form follows.
 */
#include "ContactScreenFixture.h"

namespace {

using ContactNavigationTest = ContactScreenTest;

// Each path from the main screen brings one Panel to the front and reports it to the screen register,
// from which the back key steps back: both must name the Panel in front, or the back key leaves the
// wrong one shown.
TEST_F(ContactNavigationTest, EachPathShowsOnePanelFromWhichTheBackKeyStepsBack) {
    // Stored before Start, because many rows begin by tapping the list entry of this name, which
    // must exist by then.
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    const SonstigerKontakt taxi("Taxi", "2", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    struct Row {
        // Buttons tapped and toggles switched on, in order.
        std::vector<std::string> steps;
        std::string shown;
        std::string shownAfterBack;
    };
    const std::string mamaEntry = std::string(AngehoerigeList) + "/Mama";
    const std::string taxiEntry = std::string(SonstigeList) + "/Taxi";
    // A cancelled form must not stay in the register: after btnBearbeiten and btnAbbrechen the
    // details are in front again, and one back press leads to Main, not into the edit form once
    // more.
    const std::vector<Row> rows = {
        {{mamaEntry}, "AngehoerigerDetails", "Main"},
        {{mamaEntry, "AngehoerigerDetails/btnSchliessen"}, "Main", "Main"},
        {{mamaEntry, "AngehoerigerDetails/btnBearbeiten"}, "AngehoerigenBearbeiten", "AngehoerigerDetails"},
        {{mamaEntry, "AngehoerigerDetails/btnBearbeiten", "AngehoerigenBearbeiten/btnAbbrechen"},
         "AngehoerigerDetails",
         "Main"},
        {{taxiEntry}, "SonstigeDetails", "Main"},
        {{taxiEntry, "SonstigeDetails/btnSchliessen"}, "Main", "Main"},
        {{taxiEntry, "SonstigeDetails/btnBearbeiten"}, "SonstigenBearbeiten", "SonstigeDetails"},
        {{taxiEntry, "SonstigeDetails/btnBearbeiten", "SonstigenBearbeiten/btnAbbrechen"},
         "SonstigeDetails",
         "Main"},
        {{"Main/btnHinzufuegen"}, "ListeAuswaehlen", "Main"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnAbbrechen"}, "Main", "Main"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnWeiter"}, "AngehoerigenHinzufuegen", "ListeAuswaehlen"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnWeiter", "AngehoerigenHinzufuegen/btnAbbrechen"},
         "ListeAuswaehlen",
         "Main"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/togBtnSonstige", "ListeAuswaehlen/btnWeiter"},
         "SonstigenHinzufuegen",
         "ListeAuswaehlen"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/togBtnSonstige", "ListeAuswaehlen/btnWeiter",
          "SonstigenHinzufuegen/btnAbbrechen"},
         "ListeAuswaehlen",
         "Main"},
        {{"Main/btnPolizei"}, "NotrufeDetails", "Main"},
        {{"Main/btnPolizei", "NotrufeDetails/btnSchliessen"}, "Main", "Main"},
        {{"Main/btnErsteHilfe"}, "ErsteHilfe", "Main"},
    };
    for (const auto& row : rows) {
        Start();
        for (const auto& step : row.steps) {
            // The cast tells the kind of step: ListeAuswaehlen/togBtnSonstige is a Toggle and is
            // switched on, while ListeAuswaehlen/btnWeiter fails the cast and is tapped.
            if (dynamic_cast<Toggle*>(screen->Find(step)))
                Switch(step, true);
            else
                Tap(step);
        }
        // back() needs at least one step, so a row must not have an empty list.
        const std::string path = row.steps.back();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{row.shown}) << path;
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{row.shownAfterBack}) << path << ", back";
    }
}

TEST_F(ContactNavigationTest, TheChooseListTogglesChooseOneListTheOtherSwitchesOff) {
    Start();
    Tap("Main/btnHinzufuegen");
    EXPECT_TRUE(Get<Toggle>("ListeAuswaehlen/togBtnAngehoerige").IsOn());
    EXPECT_FALSE(Get<Toggle>("ListeAuswaehlen/togBtnSonstige").IsOn());
    Switch("ListeAuswaehlen/togBtnSonstige", true);
    EXPECT_FALSE(Get<Toggle>("ListeAuswaehlen/togBtnAngehoerige").IsOn());
    // Switching off the toggle that is on turns the other one on, so btnWeiter still has a list to
    // go to.
    Switch("ListeAuswaehlen/togBtnSonstige", false);
    EXPECT_TRUE(Get<Toggle>("ListeAuswaehlen/togBtnAngehoerige").IsOn());
    Switch("ListeAuswaehlen/togBtnAngehoerige", false);
    EXPECT_TRUE(Get<Toggle>("ListeAuswaehlen/togBtnSonstige").IsOn());
    Tap("ListeAuswaehlen/btnWeiter");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"SonstigenHinzufuegen"});
}

} // namespace
