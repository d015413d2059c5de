/*
 * Walks through the emergency SMS page as a user would and checks the message it composes. The
 * page is reached from an emergency number's page or from the menu, and the way in decides which
 * services are preselected and where the back key leads. Position, profile, typed place and
 * toggles feed the message text, which the tests read back together with its length, its hints and
 * the link handed to the SMS service.
 */
#include "shell/MainScreenFixture.h"
#include "sms/SmsUrl.h"

#include <string>
#include <vector>

namespace {

// The emergency SMS page on the real screen, with the simulated positioning.
class NotrufSmsTest : public MainScreenFixture {
protected:
    // Each name is also the end of a toggle's id, as in "NotrufSms/togRettung", and the order here
    // is the order in which ChosenHilfen reports.
    static constexpr const char* hilfen[] = {"Rettung", "Polizei", "Feuerwehr", "Bergrettung",
                                             "Pannendienst"};

    void OpenFromNotruf(const char* entry) {
        Tap(entry);
        Tap("NotrufeDetails/btnNotrufSms");
    }
    void OpenFromMenu() {
        Tap("Main/btnMenu");
        Tap("Main/btnNotrufSms");
    }
    std::vector<std::string> ChosenHilfen() const {
        std::vector<std::string> chosen;
        for (const auto* hilfe : hilfen)
            if (Get<Toggle>("NotrufSms/tog" + std::string(hilfe)).IsOn())
                chosen.emplace_back(hilfe);
        return chosen;
    }
    std::string Nachricht() const { return Text("NotrufSms/txtNachricht"); }
    void SaveProfile(const std::string& strasse) {
        // Loads the stored profile first, so that fields not set here keep their values when it is
        // saved.
        auto profil = StorageController::LoadProfile();
        profil.Vorname = "Anna";
        profil.Nachname = "Huber";
        profil.Strasse = strasse;
        profil.Postleitzahl = "5020";
        profil.Ort = "Salzburg";
        StorageController::SaveProfile(profil);
    }
};

TEST_F(NotrufSmsTest, TheNotrufPageChoosesItsHelpAndTheBackKeyReturnsThere) {
    Start();
    const std::vector<std::pair<const char*, std::vector<std::string>>> pages = {
        {"Main/btnRettung", {"Rettung"}},
        {"Main/btnPolizei", {"Polizei"}},
        {"Main/btnFeuerwehr", {"Feuerwehr"}},
        {"Main/btnEuronotruf", {}},
    };
    for (const auto& [entry, chosen] : pages) {
        SCOPED_TRACE(entry);
        OpenFromNotruf(entry);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"NotrufSms"});
        EXPECT_EQ(ChosenHilfen(), chosen);
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"NotrufeDetails"});
        // The second step back leaves the details page for the main screen, where the next entry's
        // button is.
        PressBack();
    }
    // Leaves a choice behind on the closed page; opening it from the menu has to clear it.
    Get<Toggle>("NotrufSms/togBergrettung").SetIsOn(true);
    OpenFromMenu();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"NotrufSms"});
    EXPECT_EQ(ChosenHilfen(), std::vector<std::string>{}) << "the menu stands for no service";
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

TEST_F(NotrufSmsTest, ATypicalMessageGoesWithThePositionAndTheNameToTheSmsService) {
    SaveProfile("Getreidegasse 9");
    platform.position.SetFix(47.80949, 13.04399, 8);
    Start();
    OpenFromNotruf("Main/btnRettung");
    Choose("NotrufSms/dropDownEreignis", 1);
    const std::string nachricht = "NOTRUF. Ich bin gehörlos.\nIch brauche: Rettung.\nWas: Unfall.\n"
                                  "Wo: 47,80949 Nord, 13,04399 Ost (8 m genau, vor 0 s).\n"
                                  "Name: Anna Huber.\nBitte per SMS antworten.";
    EXPECT_EQ(Nachricht(), nachricht);
    // size() counts UTF-8 bytes and ö takes two, so 158 bytes are 157 characters, which just fit
    // into one SMS of 160.
    EXPECT_EQ(Text("NotrufSms/txtLaenge"), std::to_string(nachricht.size() - 1) + " Zeichen, 1 SMS")
        << "ö is one character";
    EXPECT_EQ(Text("NotrufSms/txtOrtHinweis"), "");
    Tap("NotrufSms/btnSmsSenden");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{SmsUrl::Make("+43800133133", nachricht)});
    // Spells out the encoded start by hand, as the check above builds its expectation with
    // SmsUrl::Make itself: a space becomes %20, ö %C3%B6 and a line break %0A.
    EXPECT_TRUE(
        OpenedUrls().front().starts_with("sms:+43800133133?body=NOTRUF.%20Ich%20bin%20geh%C3%B6rlos.%0AIch"));

    // The message ages with the card, and follows a new fix.
    platform.clock.advance(5);
    // The age in the text is brought up to date by the frame, not by the clock alone.
    Frame();
    EXPECT_NE(Nachricht().find("vor 5 s"), std::string::npos);
    // No frame follows, so the new fix itself must update the text. The age starts again at 0, and
    // 1450 m is shown rounded as 1,5 km.
    platform.position.SetFix(47.26710, 11.39270, 1450);
    EXPECT_NE(Nachricht().find("47,26710 Nord, 11,39270 Ost (1,5 km genau, vor 0 s)"), std::string::npos);
}

TEST_F(NotrufSmsTest, WithoutPositionOrAddressThePlaceMustBeTyped) {
    Start();
    OpenFromMenu();
    EXPECT_FALSE(IsActive("NotrufSms/togZuHause"));
    EXPECT_EQ(Text("NotrufSms/txtAdresse"), "Im Profil ist keine Adresse eingetragen.");
    EXPECT_EQ(Text("NotrufSms/txtOrtHinweis"),
              "Kein Standort und keine Adresse: Bitte tippen Sie ein, wo Sie sind.");
    EXPECT_NE(Nachricht().find("Wo: unbekannt."), std::string::npos);
    Type("NotrufSms/txtOrt", "Kapuzinerberg, beim Kreuz");
    EXPECT_EQ(Text("NotrufSms/txtOrtHinweis"), "");
    EXPECT_NE(Nachricht().find("Wo: Kapuzinerberg, beim Kreuz."), std::string::npos);
    // Empties the typed place, so that the second half again starts without one.
    Type("NotrufSms/txtOrt", "");
    PressBack();

    // With an address on the data sheet, "zu Hause" is offered and says it.
    SaveProfile("Getreidegasse 9");
    // The page is opened anew after the profile was saved, and must now show the address.
    OpenFromMenu();
    EXPECT_TRUE(IsActive("NotrufSms/togZuHause"));
    EXPECT_EQ(Text("NotrufSms/txtAdresse"), "Getreidegasse 9, 5020 Salzburg");
    EXPECT_EQ(Text("NotrufSms/txtOrtHinweis"),
              "Kein Standort: Bitte tippen Sie ein, wo Sie sind, oder wählen Sie „Ich bin zu Hause“.");
    Switch("NotrufSms/togZuHause", true);
    EXPECT_NE(Nachricht().find("Wo: zu Hause: Getreidegasse 9, 5020 Salzburg."), std::string::npos);
    EXPECT_EQ(Text("NotrufSms/txtOrtHinweis"), "");
}

TEST_F(NotrufSmsTest, TheTwoReasonsExcludeEachOtherAndEmojisCostParts) {
    Start();
    OpenFromMenu();
    Switch("NotrufSms/togKannNichtSprechen", true);
    EXPECT_FALSE(Get<Toggle>("NotrufSms/togGehoerlos").IsOn());
    // rfind with position 0 looks only at the start, so a result of 0 means the message begins
    // with this sentence.
    EXPECT_EQ(Nachricht().rfind("NOTRUF. Ich kann nicht sprechen.\n", 0), 0u);
    Switch("NotrufSms/togGehoerlos", true);
    EXPECT_FALSE(Get<Toggle>("NotrufSms/togKannNichtSprechen").IsOn());
    Type("NotrufSms/txtEreignis", "Hund 🐕 gebissen");
    // Characters count as UTF-16 units here. ö has two bytes for one unit and the dog four bytes
    // for two, so the byte count is 1 + 2 = 3 too high.
    EXPECT_EQ(Text("NotrufSms/txtLaenge"),
              std::to_string(Nachricht().size() - 3) +
                  " Zeichen, 2 SMS-Teile (Sonderzeichen: 70 statt 160 Zeichen je SMS)");
}

TEST_F(NotrufSmsTest, InPracticeModeTheSmsIsShownAndNotHandedOver) {
    Start();
    Tap("Main/btnMenu");
    Switch("Main/togUebungsmodus", true);
    // Tapped directly instead of through OpenFromMenu, because the menu is already open for the
    // practice switch.
    Tap("Main/btnNotrufSms");
    Type("NotrufSms/txtOrt", "Bahnhof");
    Tap("NotrufSms/btnSmsSenden");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{});
    // The practice page must show the same number and text that would otherwise have been handed
    // over.
    EXPECT_EQ(Text("Uebung/txtUebergabe"),
              "Übung – nicht gesendet: SMS an +43800133133\n\n" + Text("NotrufSms/txtNachricht"));
}

} // namespace
