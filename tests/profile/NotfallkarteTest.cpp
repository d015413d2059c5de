#include "profile/Notfallkarte.h"

#include "ProfilScreenFixture.h"

#include <gtest/gtest.h>

namespace {

Profil AnnasSheet() {
    Profil profil;
    profil.Vorname = "Anna";
    profil.Nachname = "Huber";
    profil.Geschlecht = "weiblich";
    profil.Geburtstag = "12.03.1984";
    profil.Blutgruppe = "AB";
    profil.Rhesusfaktor = "negativ";
    profil.IstOrganspender = "ja";
    profil.Allergien =
        std::vector<Allergie>{{"Penicillin", "Ausschlag", "Schock", "stark"}, {"Nüsse", "", "", ""}};
    profil.Medikamente = std::vector<Medikament>{{"Marcoumar", "Blutverdünner", "täglich"}};
    profil.Krankheiten = std::vector<Krankheit>{{"Asthma", "2001", "behandelt"}};
    return profil;
}

// Everything the card says of a sheet, in both languages: captions and choices switch, typed text does not.
TEST(NotfallkarteTest, TheCardHoldsTheFactsInTheChosenLanguage) {
    const std::vector<AngehoerigerKontakt> angehoerige = {{"Mama", "0664 1234567"}, {"Jörg", "+43 662 9876"}};
    struct Case {
        Sprache sprache;
        std::string qrText;
    };
    const std::vector<Case> cases = {
        {Sprache::Deutsch, "NOTFALLKARTE\n"
                           "Name: Anna Huber\n"
                           "Geburtstag: 12.03.1984\n"
                           "Blutgruppe: AB Rh negativ\n"
                           "Allergien: Penicillin, Nüsse\n"
                           "Medikamente: Marcoumar\n"
                           "Krankheiten: Asthma\n"
                           "Organspender: ja\n"
                           "Angehörige:\n"
                           "Mama 0664 1234567\n"
                           "Jörg +43 662 9876"},
        {Sprache::Englisch, "EMERGENCY CARD\n"
                            "Name: Anna Huber\n"
                            "Date of birth: 12.03.1984\n"
                            "Blood group: AB Rh negative\n"
                            "Allergies: Penicillin, Nüsse\n"
                            "Medications: Marcoumar\n"
                            "Illnesses: Asthma\n"
                            "Organ donor: yes\n"
                            "Next of kin:\n"
                            "Mama 0664 1234567\n"
                            "Jörg +43 662 9876"},
    };
    for (const auto& [sprache, qrText] : cases) {
        const auto card = MakeNotfallkarte(AnnasSheet(), angehoerige, sprache);
        EXPECT_EQ(card.qrText, qrText);
        // The printed sides say the same as the code.
        std::string printed = card.title;
        for (const auto& line : card.front)
            printed += "\n" + line.caption + ": " + line.value;
        printed += "\n" + card.backHeading + ":";
        for (const auto& line : card.back)
            printed += "\n" + line.caption + " " + line.value;
        EXPECT_EQ(printed, qrText);
    }
}

TEST(NotfallkarteTest, AnEmptySheetSaysNothingIsGivenRatherThanLeavingGaps) {
    Profil leer;
    for (auto* field : {&leer.Vorname, &leer.Nachname, &leer.Geburtstag, &leer.Blutgruppe, &leer.Rhesusfaktor,
                        &leer.IstOrganspender})
        *field = "k.A.";
    EXPECT_EQ(MakeNotfallkarte(leer, std::nullopt, Sprache::Deutsch).qrText,
              "NOTFALLKARTE\nName: k.A.\nGeburtstag: k.A.\nBlutgruppe: k.A.\nAllergien: keine\n"
              "Medikamente: keine\nKrankheiten: keine\nOrganspender: k.A.\nAngehörige: keine");
    EXPECT_EQ(
        MakeNotfallkarte(leer, std::vector<AngehoerigerKontakt>{}, Sprache::Englisch).qrText,
        "EMERGENCY CARD\nName: not given\nDate of birth: not given\nBlood group: not given\n"
        "Allergies: none\nMedications: none\nIllnesses: none\nOrgan donor: not given\nNext of kin: none");

    // Half a name and a blood group without its Rhesus factor show what is there.
    leer.Nachname = "Huber";
    leer.Blutgruppe = "0";
    const auto card = MakeNotfallkarte(leer, std::nullopt, Sprache::Englisch);
    EXPECT_EQ(card.front[0].value, "Huber");
    EXPECT_EQ(card.front[2].value, "0");
}

TEST(NotfallkarteTest, TheDayOfTheLastChangeClosesTheFrontInEitherLanguage) {
    using namespace std::chrono;
    const year_month_day day{year(2026), month(12), std::chrono::day(24)};
    for (const auto& [sprache, line] : {std::pair{Sprache::Deutsch, "Zuletzt aktualisiert: 24.12.2026"},
                                        std::pair{Sprache::Englisch, "Last updated: 24.12.2026"}}) {
        const auto card = MakeNotfallkarte(AnnasSheet(), std::nullopt, sprache, day);
        EXPECT_EQ(card.front.back().caption + ": " + card.front.back().value, line);
        EXPECT_NE(card.qrText.find(line), std::string::npos) << card.qrText;
    }
    EXPECT_EQ(MakeNotfallkarte(AnnasSheet(), std::nullopt, Sprache::Deutsch).front.size(), 7u);
}

TEST(NotfallkarteTest, TypedTextThatLooksLikeAChoiceStaysAsTyped) {
    auto profil = AnnasSheet();
    profil.Vorname = "ja";
    profil.Allergien = std::vector<Allergie>{{"nein", "", "", ""}};
    const auto card = MakeNotfallkarte(profil, std::nullopt, Sprache::Englisch);
    EXPECT_EQ(card.front[0].value, "ja Huber");
    EXPECT_EQ(card.front[3].value, "nein");
}

using NotfallkarteScreenTest = ProfilScreenFixture;

TEST_F(NotfallkarteScreenTest, TheViewsButtonSavesTheStoredCardInTheViewsLanguageAndSaysWhere) {
    store.SetString("P_Vorname", "Anna");
    store.SetString("P_IstOrganspender", "nein");
    Start();
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    ASSERT_TRUE(StorageController::Save(&mama));
    OpenProfil();
    EXPECT_EQ(Text("Profil/txtNotfallkarteHinweis"), "");

    Tap("Profil/btnNotfallkarte");
    Switch("Profil/togEnglisch", true);
    Tap("Profil/btnNotfallkarte");

    const auto& printed = platform.cardPrinter.PrintedCards();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].path, platform.cardPrinter.DefaultPath());
    EXPECT_EQ(printed[0].card.title, "NOTFALLKARTE");
    EXPECT_EQ(printed[0].card.front.back().value, "nein");
    EXPECT_EQ(printed[1].card.title, "EMERGENCY CARD");
    EXPECT_EQ(printed[1].card.front.back().value, "no");
    ASSERT_EQ(printed[1].card.back.size(), 1u);
    EXPECT_EQ(printed[1].card.back[0].value, "0664 1234567");
    EXPECT_EQ(Text("Profil/txtNotfallkarteHinweis"),
              "Emergency card saved: " + platform.cardPrinter.DefaultPath());
}

} // namespace
