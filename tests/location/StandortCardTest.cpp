/*
 * Checks the location card of the four call panels: what it says with and without a fix, and when
 * the positioning source and the age timer run. Tests set up the simulated source and clock, start
 * the screen, open a panel through its entry and read the card's texts. Wait() moves the virtual
 * time and then runs a frame.
 */
#include "records/Kontakt.h"
#include "shell/MainScreenFixture.h"

#include <string>

namespace {

constexpr const char* ohneStandort = "Standort nicht verfügbar – nennen Sie Ort, Straße oder markante Punkte";

// The card on the real screen, on the simulated positioning and virtual time.
class StandortCardTest : public MainScreenFixture {
protected:
    // The contacts are saved before a test calls Start(), since callPanels opens two of the panels
    // through entries with their names.
    StandortCardTest() {
        const AngehoerigerKontakt mama("Mama", "0664 1234567");
        const SonstigerKontakt apotheke("Apotheke", "1455", "https://apotheke.test");
        StorageController::Save(&mama);
        StorageController::Save(&apotheke);
    }

    struct CallPanel {
        const char* entry; // what opens it on the main screen
        const char* panel;
    };
    static constexpr CallPanel callPanels[] = {
        {"Main/btnRettung", "NotrufeDetails"},
        {"Main/transformAngehoerigeContent/Mama", "AngehoerigerDetails"},
        {"Main/transformSonstigeContent/Apotheke", "SonstigeDetails"},
        {"Main/btnErsteHilfe", "ErsteHilfe"},
    };

    std::string Card(const std::string& panel, const char* field) const { return Text(panel + "/" + field); }
    void Wait(double seconds) {
        platform.clock.advance(seconds);
        Frame();
    }
};

TEST_F(StandortCardTest, TheSourceRunsOnlyWhileACallPanelIsShown) {
    platform.position.SetFix(47.80949, 13.04399, 8);
    Start();
    Wait(30);
    EXPECT_EQ(platform.position.StartCount(), 0) << "started with the app";
    // The baseline for the timers: once a panel closes the count must be back at it, so a timer
    // left behind by one panel shows.
    const auto pendingOnMain = platform.clock.PendingCount();
    int starts = 0;
    for (const auto& call : callPanels) {
        Tap(call.entry);
        EXPECT_TRUE(platform.position.IsRunning()) << call.panel;
        // StartCount() adds up over the test, so each opening must add exactly one: 1, 2, 3, 4.
        EXPECT_EQ(platform.position.StartCount(), ++starts) << call.panel;
        PressBack();
        EXPECT_FALSE(platform.position.IsRunning()) << call.panel;
        // Nothing left to wake the app on the main screen.
        EXPECT_EQ(platform.clock.PendingCount(), pendingOnMain) << call.panel;
    }
}

TEST_F(StandortCardTest, AFixAppearsAgesAndMovesOnEveryCallPanel) {
    Start();
    for (const auto& call : callPanels) {
        const std::string panel = call.panel;
        Tap(call.entry);
        EXPECT_EQ(Card(panel, "txtStandort"), ohneStandort);
        EXPECT_EQ(Card(panel, "txtStandortHinweis"), "Standort wird bestimmt …");
        platform.position.SetFix(47.80949, 13.04399, 8);
        // Read with no Wait() in between: the card must follow the fix at once.
        EXPECT_EQ(Card(panel, "txtStandort"), "47,80949 Nord, 13,04399 Ost");
        EXPECT_EQ(Card(panel, "txtStandortGenauigkeit"), "± 8 m");
        EXPECT_EQ(Card(panel, "txtStandortAlter"), "vor 0 s");
        EXPECT_EQ(Card(panel, "txtStandortHinweis"), "");
        Wait(5);
        EXPECT_EQ(Card(panel, "txtStandortAlter"), "vor 5 s");
        // 5 s and 100 s make 105 s, which is written in whole minutes.
        Wait(100);
        EXPECT_EQ(Card(panel, "txtStandortAlter"), "vor 1 min");
        // Negative values turn to Süd and West without a sign, 1450 m turns to kilometres, and the
        // age starts again at 0.
        platform.position.SetFix(-33.85678, -151.2153, 1450);
        EXPECT_EQ(Card(panel, "txtStandort"), "33,85678 Süd, 151,21530 West");
        EXPECT_EQ(Card(panel, "txtStandortGenauigkeit"), "± 1,5 km");
        EXPECT_EQ(Card(panel, "txtStandortAlter"), "vor 0 s");
        PressBack();
        // The panels share one screen and source, so the fix is dropped for the next panel to
        // begin without one.
        platform.position.LoseFix();
    }
}

TEST_F(StandortCardTest, WithoutAFixTheCardSaysWhatToTellInstead) {
    Start();
    Tap("Main/btnRettung");
    platform.position.SetFix(47.80949, 13.04399, 8);
    // Counted while a fix is shown, so it includes the timer that ages it.
    const auto pendingWithFix = platform.clock.PendingCount();
    struct Row {
        void (SimPositionSource::*change)();
        const char* hinweis;
    };
    const Row rows[] = {
        {&SimPositionSource::LoseFix, "Standort wird bestimmt …"},
        {&SimPositionSource::Deny, "Kavelin darf den Standort nicht abfragen."},
        {&SimPositionSource::SwitchOff, "Die Ortung des Telefons ist ausgeschaltet."},
    };
    for (const auto& row : rows) {
        // A new fix before each change, so that every row loses a fix rather than going from one
        // missing state to the next.
        platform.position.SetFix(47.80949, 13.04399, 8);
        (platform.position.*row.change)();
        EXPECT_EQ(Card("NotrufeDetails", "txtStandort"), ohneStandort) << row.hinweis;
        EXPECT_EQ(Card("NotrufeDetails", "txtStandortGenauigkeit"), "") << row.hinweis;
        EXPECT_EQ(Card("NotrufeDetails", "txtStandortAlter"), "") << row.hinweis;
        EXPECT_EQ(Card("NotrufeDetails", "txtStandortHinweis"), row.hinweis);
        // No age to count, so no timer.
        EXPECT_EQ(platform.clock.PendingCount(), pendingWithFix - 1) << row.hinweis;
    }
}

TEST_F(StandortCardTest, AFixMeasuredWhileHiddenIsReadWithItsAgeOnTheNextShow) {
    Start();
    platform.position.SetFix(47.80949, 13.04399, 8);
    Wait(12);
    EXPECT_EQ(Card("ErsteHilfe", "txtStandort"), ohneStandort) << "written while no one looks";
    Tap("Main/btnErsteHilfe");
    EXPECT_EQ(Card("ErsteHilfe", "txtStandort"), "47,80949 Nord, 13,04399 Ost");
    // The age counts from the measurement, 12 s ago, not from the opening of the panel.
    EXPECT_EQ(Card("ErsteHilfe", "txtStandortAlter"), "vor 12 s");
}

} // namespace
