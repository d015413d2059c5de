/*
 * Checks how a medical sheet becomes an emergency card, whose front rows and QR text give the same
 * facts in German or English. The card cases build a sheet in memory, change some fields and pass
 * it to MakeNotfallkarte with a language, optional contacts and, in one case, a day; the result is
 * compared as literal text or row by row. The last case drives the real profile screen instead and
 * reads the cards that the test platform's printer collected. Front rows are addressed by
 * position, so a change in their order touches several cases.
 */
#include "profile/Notfallkarte.h"

#include "ProfilScreenFixture.h"

#include <gtest/gtest.h>

namespace {

// The second allergy has only a name, so the expected texts show both forms, with brackets and
// without. IstSchwanger keeps its default, which gives no pregnancy line. Each call returns a new
// sheet that a case may change without touching the others.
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
// The allergies come first, with what they do; the code says the same in the same order.
TEST(NotfallkarteTest, TheCardHoldsTheFactsInTheChosenLanguage) {
    const std::vector<AngehoerigerKontakt> angehoerige = {{"Mama", "0664 1234567"}, {"Jörg", "+43 662 9876"}};
    struct Case {
        Sprache sprache;
        std::string qrText;
    };
    // The medications and illnesses appear by name alone: Blutverdünner, täglich and 2001 are in
    // the sheet but not in the code. Nüsse has no further details, so its brackets disappear too
    // instead of standing empty.
    const std::vector<Case> cases = {
        {Sprache::Deutsch, "NOTFALLKARTE\n"
                           "Name: Anna Huber\n"
                           "Geburtstag: 12.03.1984\n"
                           "Allergien: Penicillin (Ausschlag, Schock, stark), Nüsse\n"
                           "Medikamente: Marcoumar\n"
                           "Krankheiten: Asthma\n"
                           "Blutgruppe: AB Rh negativ\n"
                           "Organspender: ja\n"
                           "Angehörige:\n"
                           "Mama: 0664 1234567\n"
                           "Jörg: +43 662 9876"},
        {Sprache::Englisch, "EMERGENCY CARD\n"
                            "Name: Anna Huber\n"
                            "Date of birth: 12.03.1984\n"
                            "Allergies: Penicillin (Ausschlag, Schock, stark), Nüsse\n"
                            "Medications: Marcoumar\n"
                            "Illnesses: Asthma\n"
                            "Blood group: AB Rh negative\n"
                            "Organ donor: yes\n"
                            "Next of kin:\n"
                            "Mama: 0664 1234567\n"
                            "Jörg: +43 662 9876"},
    };
    for (const auto& [sprache, qrText] : cases) {
        const auto card = MakeNotfallkarte(AnnasSheet(), angehoerige, sprache);
        EXPECT_EQ(card.qrText, qrText);
        ASSERT_FALSE(card.front.empty());
        // Row 2 is the allergies row, after name and date of birth. The loop below demands that it
        // is the only marked one.
        EXPECT_TRUE(card.front[2].isMarked) << card.front[2].caption;
        for (std::size_t i = 0; i < card.front.size(); ++i)
            EXPECT_EQ(card.front[i].isMarked, i == 2) << card.front[i].caption;
    }
}

TEST(NotfallkarteTest, AnEmptySheetSaysNothingIsGivenRatherThanLeavingGaps) {
    Profil leer;
    // These fields hold the stored form of no answer, while the lists are left as a new sheet has
    // them. IstSchwanger is set as well, yet no pregnancy line may follow from it.
    for (auto* field : {&leer.Vorname, &leer.Nachname, &leer.Geburtstag, &leer.Blutgruppe, &leer.Rhesusfaktor,
                        &leer.IstOrganspender, &leer.IstSchwanger})
        *field = "k.A.";
    // Both names are k.A., but the name line says it only once. The contacts are absent altogether
    // here and an empty list in the next check; both must read as none.
    EXPECT_EQ(MakeNotfallkarte(leer, std::nullopt, Sprache::Deutsch).qrText,
              "NOTFALLKARTE\nName: k.A.\nGeburtstag: k.A.\nAllergien: keine\nMedikamente: keine\n"
              "Krankheiten: keine\nBlutgruppe: k.A.\nOrganspender: k.A.\nAngehörige: keine");
    EXPECT_EQ(
        MakeNotfallkarte(leer, std::vector<AngehoerigerKontakt>{}, Sprache::Englisch).qrText,
        "EMERGENCY CARD\nName: not given\nDate of birth: not given\nAllergies: none\nMedications: none\n"
        "Illnesses: none\nBlood group: not given\nOrgan donor: not given\nNext of kin: none");
}

// The stored choices as the card writes them: the group 0 as English writers write it, a pregnancy only
// when the sheet says so, half a name as far as it is given.
TEST(NotfallkarteTest, ChoicesReadAsTheirLanguageWritesThem) {
    struct Case {
        std::string blutgruppe;
        std::string rhesusfaktor;
        std::string istSchwanger;
        Sprache sprache;
        std::string bloodLine;
        // An empty text means that the pregnancy caption must not occur in the code at all.
        std::string pregnancyLine;
    };
    // Group and Rhesus factor drop out separately: 0 with k.A. leaves just O, and k.A. with
    // negativ leaves just Rh negative. A pregnancy answered with nein, k.A. or an empty text gives
    // no line.
    for (const auto& c : std::vector<Case>{
             {"0", "positiv", "ja", Sprache::Englisch, "Blood group: O Rh positive", "Pregnant: yes"},
             {"0", "positiv", "ja", Sprache::Deutsch, "Blutgruppe: 0 Rh positiv", "Schwanger: ja"},
             {"0", "k.A.", "nein", Sprache::Englisch, "Blood group: O", ""},
             {"AB", "negativ", "k.A.", Sprache::Deutsch, "Blutgruppe: AB Rh negativ", ""},
             {"k.A.", "negativ", "", Sprache::Englisch, "Blood group: Rh negative", ""},
         }) {
        auto profil = AnnasSheet();
        profil.Vorname = "k.A.";
        profil.Blutgruppe = c.blutgruppe;
        profil.Rhesusfaktor = c.rhesusfaktor;
        profil.IstSchwanger = c.istSchwanger;
        const auto qrText = MakeNotfallkarte(profil, std::nullopt, c.sprache).qrText;
        // The line breaks on both sides pin the whole line; without them "Blood group: O" would
        // also be found inside "Blood group: O Rh positive".
        EXPECT_NE(qrText.find("\n" + c.bloodLine + "\n"), std::string::npos) << qrText;
        const auto pregnancy = c.sprache == Sprache::Deutsch ? "Schwanger" : "Pregnant";
        if (c.pregnancyLine.empty()) {
            EXPECT_EQ(qrText.find(pregnancy), std::string::npos) << qrText;
        } else {
            EXPECT_NE(qrText.find("\n" + c.pregnancyLine + "\n"), std::string::npos) << qrText;
        }
        EXPECT_NE(qrText.find("\nName: Huber\n"), std::string::npos) << qrText;
    }
}

TEST(NotfallkarteTest, TheDayOfTheLastChangeClosesTheFrontAndTheCodeInEitherLanguage) {
    using namespace std::chrono;
    // The type day needs its full name here because the variable being declared is called day too
    // and already hides it.
    const year_month_day day{year(2026), month(12), std::chrono::day(24)};
    for (const auto& [sprache, line] : {std::pair{Sprache::Deutsch, "Zuletzt aktualisiert: 24.12.2026"},
                                        std::pair{Sprache::Englisch, "Last updated: 24.12.2026"}}) {
        const auto card = MakeNotfallkarte(AnnasSheet(), std::nullopt, sprache, day);
        // A front row keeps caption and values apart, while the code joins them with a colon and a
        // blank. Comparing both with one line keeps the two in step.
        EXPECT_EQ(card.front.back().caption + ": " + card.front.back().values.at(0), line);
        EXPECT_TRUE(card.qrText.ends_with("\n" + std::string(line))) << card.qrText;
    }
    // Without a day the closing row is absent. Name, date of birth, allergies, medications,
    // illnesses, blood group and organ donor make the seven.
    EXPECT_EQ(MakeNotfallkarte(AnnasSheet(), std::nullopt, Sprache::Deutsch).front.size(), 7u);
}

// The texts ja, nein and 0 are also stored choices. A card that translated by value instead of by
// field would turn them into yes, no and O.
TEST(NotfallkarteTest, TypedTextThatLooksLikeAChoiceStaysAsTyped) {
    auto profil = AnnasSheet();
    profil.Vorname = "ja";
    profil.Allergien = std::vector<Allergie>{{"nein", "", "", ""}};
    profil.Medikamente = std::vector<Medikament>{{"0", "", ""}};
    const auto card = MakeNotfallkarte(profil, std::nullopt, Sprache::Englisch);
    EXPECT_EQ(card.front[0].values, std::vector<std::string>{"ja Huber"});
    EXPECT_EQ(card.front[2].values, std::vector<std::string>{"nein"});
    EXPECT_EQ(card.front[3].values, std::vector<std::string>{"0"});
}

// Long lists: the code keeps its size and holds the entries in the card's order as far as they go, the
// allergies before all else, each list saying how many more the card holds.
TEST(NotfallkarteTest, TheCodeOfALongSheetHoldsTheFirstEntriesAndCountsTheRest) {
    // The pregnancy adds one more short line that must stay whole beside the long lists.
    auto profil = AnnasSheet();
    profil.IstSchwanger = "ja";
    std::vector<Medikament> medikamente;
    std::vector<AngehoerigerKontakt> angehoerige;
    for (int i = 1; i <= 30; ++i) {
        medikamente.push_back({"Medikament Nummer " + std::to_string(i), "", ""});
        angehoerige.push_back({"Angehöriger " + std::to_string(i), "0664 " + std::to_string(1000000 + i)});
    }
    profil.Medikamente = medikamente;
    const auto qrText = MakeNotfallkarte(profil, angehoerige, Sprache::Deutsch).qrText;
    EXPECT_LE(qrText.size(), CardQrMaxBytes);
    // The allergies stand in full and the medications begin with their first entry. The lists
    // after them shrink to a bare count, + 1 for the single illness and + 30 for the contacts,
    // while the short facts remain complete.
    for (const auto* fact :
         {"Allergien: Penicillin (Ausschlag, Schock, stark), Nüsse\n", "\nMedikamente: Medikament Nummer 1, ",
          "Krankheiten: + 1 weitere auf der Karte\n", "\nSchwanger: ja\n", "\nBlutgruppe: AB Rh negativ\n",
          "\nOrganspender: ja\n", "\nAngehörige:\n+ 30 weitere auf der Karte"})
        EXPECT_NE(qrText.find(fact), std::string::npos) << fact << " in " << qrText;
    // The count phrase followed directly by the Krankheiten line marks the end of the medications.
    // Searching backwards from there finds that list's own plus sign, and stoi stops at the blank
    // after the digits.
    const auto more = qrText.find(" weitere auf der Karte\nKrankheiten");
    ASSERT_NE(more, std::string::npos) << qrText;
    // The medications shown and those counted make thirty.
    const auto counted = std::stoi(qrText.substr(qrText.rfind("+ ", more) + 2));
    std::size_t shown = 0;
    for (auto at = qrText.find("Medikament Nummer"); at != std::string::npos;
         at = qrText.find("Medikament Nummer", at + 1))
        ++shown;
    EXPECT_EQ(shown + static_cast<std::size_t>(counted), 30u) << qrText;

    // A name longer than the code holds: the code is cut, at a whole character, and says so.
    profil.Nachname = "";
    // In UTF-8 each ä takes two bytes, so a cut at a plain byte count could split one.
    for (int i = 0; i < 200; ++i)
        profil.Nachname += "ä";
    const auto cut = MakeNotfallkarte(profil, angehoerige, Sprache::Deutsch).qrText;
    EXPECT_LE(cut.size(), CardQrMaxBytes);
    EXPECT_TRUE(cut.ends_with("ää…")) << cut;
}

using NotfallkarteScreenTest = ProfilScreenFixture;

TEST_F(NotfallkarteScreenTest, TheViewsButtonSavesTheStoredCardInTheViewsLanguageAndSaysWhere) {
    store.SetString("P_Vorname", "Anna");
    store.SetString("P_IstOrganspender", "nein");
    Start();
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    // The contact is saved after the screen has started and must still reach the card.
    ASSERT_TRUE(StorageController::Save(&mama));
    OpenProfil();
    EXPECT_EQ(Text("Profil/txtNotfallkarteHinweis"), "");

    Tap("Profil/btnNotfallkarte");
    Switch("Profil/togEnglisch", true);
    Tap("Profil/btnNotfallkarte");

    // One card per tap, in the order of the taps: the first in German, the second after the
    // switch.
    const auto& printed = platform.cardPrinter.PrintedCards();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].path, platform.cardPrinter.DefaultPath());
    EXPECT_EQ(printed[0].card.title, "NOTFALLKARTE");
    // The organ donor answer closes the front here because no day of a last change is known.
    EXPECT_EQ(printed[0].card.front.back().values.at(0), "nein");
    EXPECT_EQ(printed[1].card.title, "EMERGENCY CARD");
    EXPECT_EQ(printed[1].card.front.back().values.at(0), "no");
    EXPECT_EQ(printed[1].card.back.values, std::vector<std::string>{"Mama: 0664 1234567"});
    // The message takes the language that the view had at the second tap.
    EXPECT_EQ(Text("Profil/txtNotfallkarteHinweis"),
              "Emergency card saved: " + platform.cardPrinter.DefaultPath());
}

} // namespace
