/*
 * Plays sending one's position to a contact through the main screen. The fixture stores two
 * contacts, a test sets the simulated position and opens one of them, and the result is read from
 * the button, its caption and the list of opened addresses. The last test checks the map link by
 * itself, without a screen.
 */
#include "records/Kontakt.h"
#include "shell/MainScreenFixture.h"
#include "sms/SmsUrl.h"
#include "sms/StandortNachricht.h"

#include <string>
#include <vector>

namespace {

// "Standort senden" on the Angehöriger details of the real screen, on the simulated positioning.
class StandortSendenTest : public MainScreenFixture {
protected:
    // Runs before a test calls Start, so the contacts are stored when the screen comes up. The
    // second number has no digit and leaves no recipient.
    StandortSendenTest() {
        const AngehoerigerKontakt mama("Mama", "0664 1234567");
        const AngehoerigerKontakt ohneZiffern("Nachbar", "fragen");
        StorageController::Save(&mama);
        StorageController::Save(&ohneZiffern);
    }
    void Open(const std::string& name) { Tap("Main/transformAngehoerigeContent/" + name); }
    std::string Caption() const { return Text("AngehoerigerDetails/txtStandortSenden"); }
    bool Usable() const { return Get<Button>("AngehoerigerDetails/btnStandortSenden").IsInteractable(); }
};

TEST_F(StandortSendenTest, WithoutAFixTheButtonSaysWhyItCannotYet) {
    Start();
    Open("Mama");
    EXPECT_FALSE(Usable());
    EXPECT_EQ(Caption(), "Standort senden geht noch nicht: Standort wird bestimmt …");
    EXPECT_FALSE(TryTap("AngehoerigerDetails/btnStandortSenden"));
    // The details stay open from here on, so each change of the positioning has to reach the
    // caption and the button without reopening them.
    platform.position.Deny();
    EXPECT_EQ(Caption(), "Standort senden geht noch nicht: Kavelin darf den Standort nicht abfragen.");
    platform.position.SwitchOff();
    EXPECT_EQ(Caption(), "Standort senden geht noch nicht: Die Ortung des Telefons ist ausgeschaltet.");
    platform.position.SetFix(47.80949, 13.04399, 8);
    EXPECT_TRUE(Usable());
    EXPECT_EQ(Caption(), "Standort per SMS senden");
    // An earlier fix does not keep the button usable once the position is lost.
    platform.position.LoseFix();
    EXPECT_FALSE(Usable());
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{});
}

TEST_F(StandortSendenTest, TheSmsGoesToTheAngehoerigerWithThePositionAndAMapLink) {
    platform.position.SetFix(47.80949, 13.04399, 8);
    Start();
    Open("Mama");
    // The age in the text is the one at the moment of the tap: 12 seconds after the fix gives "vor
    // 12 s".
    platform.clock.advance(12);
    Frame();
    Tap("AngehoerigerDetails/btnStandortSenden");
    // The sentence writes coordinates with a decimal comma, the link with a point.
    const std::string text = "Hier bin ich gerade: 47,80949 Nord, 13,04399 Ost (8 m genau, vor 12 s).\n"
                             "Karte: https://www.openstreetmap.org/?mlat=47.80949&mlon=13.04399"
                             "#map=17/47.80949/13.04399";
    // Comparing the whole list also shows that a single tap opens one address only. The number has
    // lost its blank.
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{SmsUrl::Make("06641234567", text)});

    // A number without a digit has nobody to send to.
    PressBack();
    // The fix is still there, so only the number can be what disables the button. The caption says
    // "geht nicht" instead of "geht noch nicht", as waiting would not help.
    Open("Nachbar");
    EXPECT_FALSE(Usable());
    EXPECT_EQ(Caption(), "Standort senden geht nicht: Die Nummer hat keine Ziffern.");
}

TEST_F(StandortSendenTest, InPracticeModeTheSmsIsShownAndNotHandedOver) {
    platform.position.SetFix(47.80949, 13.04399, 8);
    Start();
    Tap("Main/btnMenu");
    Switch("Main/togUebungsmodus", true);
    PressBack();
    Open("Mama");
    Tap("AngehoerigerDetails/btnStandortSenden");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{});
    // rfind from position 0 tests only the beginning; coordinates and age after it are not
    // compared.
    EXPECT_EQ(
        Text("Uebung/txtUebergabe").rfind("Übung – nicht gesendet: SMS an 06641234567\n\nHier bin ich", 0),
        0u);
}

TEST(StandortNachrichtTest, TheMapLinkHasFiveDecimalsWithAPointAndNothingElse) {
    // Rounded to five decimals with zeros kept: -151.215297 becomes -151.21530, and a plain 0
    // becomes 0.00000.
    EXPECT_EQ(StandortNachricht::KartenLink(-33.856784, -151.215297),
              "https://www.openstreetmap.org/?mlat=-33.85678&mlon=-151.21530#map=17/-33.85678/-151.21530");
    EXPECT_EQ(StandortNachricht::KartenLink(47.5, 0),
              "https://www.openstreetmap.org/?mlat=47.50000&mlon=0.00000#map=17/47.50000/0.00000");
}

} // namespace
