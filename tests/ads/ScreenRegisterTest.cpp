/*
 * Checks where the back key leads from each screen and which panel is then shown. The fixture
 * makes one panel per row of ScreenTable, hangs it on the controller through the row's member
 * pointer and attaches the controller once all are set. Open brings a screen to the front,
 * PressBack runs one controller tick with the key down, and the tests compare the controller's
 * state with the panels that report Shown. On Main and on the terms the key keeps the screen and
 * sends the app to the background.
 */
#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScreenRegisterTest : public testing::Test {
protected:
    ScreenRegisterTest() {
        for (const auto& row : ScreenTable) {
            // The screen number is the index, so the numbers must run from 0 to ScreenCount - 1
            // without a gap: the array checks no bounds, and Open calls Hide on every slot.
            auto& panel = panels[static_cast<std::size_t>(ToInt(row.number))];
            panel = std::make_unique<Panel>(std::string(row.panelName), PanelAnimators::ShowHide());
            adController.*row.field = panel.get();
        }
        adController.attach();
    }

    // Puts the given screen in front, as the control that opened it would.
    void Open(ScreenNumber screen) {
        // All panels are hidden first, since the one left by the previous row would still count as
        // shown.
        for (auto& panel : panels)
            panel->Hide();
        PanelOf(screen).Show();
        adController.UpdateState(ToInt(screen));
    }
    void PressBack() {
        // One frame of input: the press must be there before the tick reads it, and EndFrame
        // closes the frame after.
        platform.input.PressBack();
        adController.tick();
        platform.input.EndFrame();
    }
    Panel& PanelOf(ScreenNumber screen) { return *panels[static_cast<std::size_t>(ToInt(screen))]; }
    // Collects every shown screen instead of stopping at the first, so a panel left open beside
    // the expected one fails the comparison.
    std::vector<ScreenNumber> ShownScreens() {
        std::vector<ScreenNumber> shown;
        for (const auto& row : ScreenTable)
            if (PanelOf(row.number).State() == "Shown")
                shown.push_back(row.number);
        return shown;
    }

    SimPlatform platform;
    // Built top to bottom, each from members above: the store needs the platform's folder and log,
    // the view needs the store, the controller needs the view.
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Settings settings;
    AdController adController{view, settings};
    std::array<std::unique_ptr<Panel>, ScreenCount> panels;
};

using enum ScreenNumber;

TEST_F(ScreenRegisterTest, BackKeyStepsBackAlongThePathThatLedThere) {
    struct Row {
        ScreenNumber from;
        std::vector<ScreenNumber> path; // the screens the back key shows, press by press
    };
    const std::vector<Row> rows = {
        {KrankheitBearbeiten, {ProfilBearbeiten, Profil, Main}},
        {AngehoerigenBearbeiten, {AngehoerigerDetails, Main}},
        {SonstigenBearbeiten, {SonstigeDetails, Main}},
        {AngehoerigenHinzufuegen, {ListeAuswaehlen, Main}},
        {SonstigenHinzufuegen, {ListeAuswaehlen, Main}},
        {KrankheitDetails, {Profil, Main}},
        {Datenschutzrichtlinie, {Ueber, Main}},
        {AdDetails, {Main}},
        {AlleInserenten, {Main}},
        {NotrufeDetails, {Main}},
        {ErsteHilfe, {Main}},
        {MedikamentHinzufuegen, {ProfilBearbeiten, Profil, Main}},
    };
    // Open is called once per row, and further presses go on from where the last one led. From
    // KrankheitBearbeiten, three presses show ProfilBearbeiten, Profil and Main.
    for (const auto& row : rows) {
        Open(row.from);
        for (const auto expected : row.path) {
            PressBack();
            EXPECT_EQ(adController.state, ToInt(expected)) << "from " << ToInt(row.from);
            EXPECT_EQ(ShownScreens(), std::vector<ScreenNumber>{expected}) << "from " << ToInt(row.from);
        }
    }
    // The paths stop on Main, because one more press there would count as a move to the
    // background.
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 0);
}

// One press on each screen of the register, against the table of where the back key leads.
TEST_F(ScreenRegisterTest, BackKeyFromEveryScreen) {
    const std::vector<std::pair<ScreenNumber, ScreenNumber>> steps = {
        {ListeAuswaehlen, Main},
        {Werkseinstellungen, Main},
        {NotrufeDetails, Main},
        {AngehoerigenHinzufuegen, ListeAuswaehlen},
        {AngehoerigenBearbeiten, AngehoerigerDetails},
        {AngehoerigerDetails, Main},
        {SonstigenHinzufuegen, ListeAuswaehlen},
        {SonstigenBearbeiten, SonstigeDetails},
        {SonstigeDetails, Main},
        {RegionAuswaehlen, Main},
        {Ueber, Main},
        {Profil, Main},
        {ProfilBearbeiten, Profil},
        {KrankheitHinzufuegen, ProfilBearbeiten},
        {KrankheitBearbeiten, ProfilBearbeiten},
        {KrankheitDetails, Profil},
        {AllergieHinzufuegen, ProfilBearbeiten},
        {AllergieBearbeiten, ProfilBearbeiten},
        {AllergieDetails, Profil},
        {MedikamentHinzufuegen, ProfilBearbeiten},
        {MedikamentBearbeiten, ProfilBearbeiten},
        {MedikamentDetails, Profil},
        {ErsteHilfe, Main},
        {AdDetails, Main},
        {AlleInserenten, Main},
        {Datenschutzrichtlinie, Ueber},
        // Opened from the menu; from the Notrufe details it leads back there (NotrufSmsTest).
        {NotrufSms, Main},
    };
    // With the main screen and the terms, which move the app to the background, every screen.
    ASSERT_EQ(steps.size() + 2, ScreenTable.size());
    for (const auto& [from, to] : steps) {
        Open(from);
        PressBack();
        EXPECT_EQ(adController.state, ToInt(to)) << "from " << ToInt(from);
        EXPECT_EQ(ShownScreens(), std::vector<ScreenNumber>{to}) << "from " << ToInt(from);
    }
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 0);
}

TEST_F(ScreenRegisterTest, BackKeyOnTheMainScreenAndTheTermsMovesTheAppToTheBackground) {
    for (const auto screen : {Main, Nutzungsbedingungen}) {
        Open(screen);
        PressBack();
        EXPECT_EQ(adController.state, ToInt(screen));
        EXPECT_EQ(ShownScreens(), std::vector<ScreenNumber>{screen});
    }
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 2);
}

TEST_F(ScreenRegisterTest, NoBackKeyNoChangeAndOnlyScreenNumbersAreTaken) {
    Open(AngehoerigerDetails);
    adController.tick();
    EXPECT_EQ(adController.state, ToInt(AngehoerigerDetails));
    // ScreenCount is one past the highest number and -1 one below the lowest, so both must leave
    // the state alone.
    adController.UpdateState(ScreenCount);
    adController.UpdateState(-1);
    EXPECT_EQ(adController.state, ToInt(AngehoerigerDetails));
}

} // namespace
