/*
 * Compares complete emergency messages, letter for letter, with what NotrufSmsText::Nachricht
 * builds from a set of choices. Every row of the table pairs an Angaben with its expected text,
 * and the single test body runs once for each row. The same row also checks HatOrt and the
 * encoding that MeasureSms finds, so a new row covers all three without further code.
 */
#include "sms/NotrufSmsText.h"

#include "sms/SmsLaenge.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using NotrufSmsText::Angaben;
using StandortNachricht::Standort;

// Shared by the rows "Position" and "Everything". The accuracy is a number in metres that the
// message has to format (8.0 gives "8 m genau"), while the coordinates and the age are texts that
// go in as they stand.
const Standort salzburg{47.80949, 13.04399, "47,80949 Nord, 13,04399 Ost", 8.0, "vor 5 s"};

struct MessageCase {
    const char* name;
    Angaben angaben;
    std::string nachricht;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const MessageCase& messageCase, std::ostream* out) {
    *out << messageCase.name;
}

// Starts from a default Angaben, so a row states only what differs from the plainest message.
Angaben With(const std::function<void(Angaben&)>& change) {
    Angaben angaben;
    change(angaben);
    return angaben;
}

class NotrufSmsTextTest : public testing::TestWithParam<MessageCase> {};

// Each choice that changes the text, one at a time from the plainest message, then all at once.
TEST_P(NotrufSmsTextTest, TheMessageSaysWhatWasChosenInTheServicesOrder) {
    const auto& [name, angaben, nachricht] = GetParam();
    EXPECT_EQ(NotrufSmsText::Nachricht(angaben), nachricht);
    // The expected answer is derived from the text: a place counts as known exactly when "Wo:
    // unbekannt." is absent. A home address or a typed place is therefore enough, without any
    // position.
    EXPECT_EQ(NotrufSmsText::HatOrt(angaben), nachricht.find("Wo: unbekannt.") == std::string::npos);
    // The app's own words never push the message out of the GSM alphabet.
    EXPECT_FALSE(MeasureSms(nachricht).ucs2);
}

// Being a std::string, it lets the rows join it to a literal with +, which two literals would not
// allow.
const std::string ende = "Bitte per SMS antworten.";

// The lines keep one order: opening, help, event, place, name, closing. Help, event and name drop
// out when nothing was given, but the place line stays and says "unbekannt".
INSTANTIATE_TEST_SUITE_P(
    Choices, NotrufSmsTextTest,
    testing::Values(
        MessageCase{"Plainest", Angaben{}, "NOTRUF. Ich bin gehörlos.\nWo: unbekannt.\n" + ende},
        MessageCase{"CannotSpeak", With([](auto& a) { a.gehoerlos = false; }),
                    "NOTRUF. Ich kann nicht sprechen.\nWo: unbekannt.\n" + ende},
        MessageCase{"OneHelp", With([](auto& a) { a.hilfen = {"Polizei"}; }),
                    "NOTRUF. Ich bin gehörlos.\nIch brauche: Polizei.\nWo: unbekannt.\n" + ende},
        MessageCase{
            "SeveralHelps", With([](auto& a) {
                // Not in alphabetical order, so the row shows that the helps appear in the order
                // of the list.
                a.hilfen = {"Rettung", "Feuerwehr", "Bergrettung"};
            }),
            "NOTRUF. Ich bin gehörlos.\nIch brauche: Rettung, Feuerwehr, Bergrettung.\nWo: unbekannt.\n" +
                ende},
        MessageCase{"EventChosen", With([](auto& a) { a.ereignis = "Gewalt/Überfall"; }),
                    "NOTRUF. Ich bin gehörlos.\nWas: Gewalt/Überfall.\nWo: unbekannt.\n" + ende},
        MessageCase{"EventTyped", With([](auto& a) { a.ereignisText = "Rauch im Stiegenhaus"; }),
                    "NOTRUF. Ich bin gehörlos.\nWas: Rauch im Stiegenhaus.\nWo: unbekannt.\n" + ende},
        MessageCase{"EventChosenAndTyped", With([](auto& a) {
                        // The chosen event comes first and the typed words follow after a comma.
                        a.ereignis = "Unfall";
                        a.ereignisText = "2 Autos";
                    }),
                    "NOTRUF. Ich bin gehörlos.\nWas: Unfall, 2 Autos.\nWo: unbekannt.\n" + ende},
        MessageCase{"Position", With([](auto& a) { a.standort = salzburg; }),
                    "NOTRUF. Ich bin gehörlos.\nWo: 47,80949 Nord, 13,04399 Ost (8 m genau, "
                    "vor 5 s).\n" +
                        ende},
        MessageCase{
            "PositionWithoutAccuracy", With([](auto& a) {
                // Without an accuracy its comma goes too, leaving just "(vor 1 min)".
                a.standort = Standort{47.5, 12.1, "47,50000 Nord, 12,10000 Ost", std::nullopt, "vor 1 min"};
            }),
            "NOTRUF. Ich bin gehörlos.\nWo: 47,50000 Nord, 12,10000 Ost (vor 1 min).\n" + ende},
        MessageCase{
            "PositionKilometres", With([](auto& a) {
                // From kilometres on, the accuracy has one decimal and a German comma: 1450 m
                // reads "1,5 km".
                a.standort = Standort{47.2671, 11.3927, "47,26710 Nord, 11,39270 Ost", 1450.0, "vor 0 s"};
            }),
            "NOTRUF. Ich bin gehörlos.\nWo: 47,26710 Nord, 11,39270 Ost (1,5 km genau, "
            "vor 0 s).\n" +
                ende},
        MessageCase{"AtHome", With([](auto& a) { a.adresse = "Getreidegasse 9, 5020 Salzburg"; }),
                    "NOTRUF. Ich bin gehörlos.\nWo: zu Hause: Getreidegasse 9, 5020 Salzburg.\n" + ende},
        MessageCase{"PlaceTyped", With([](auto& a) { a.ortText = "Parkplatz beim Bahnhof"; }),
                    "NOTRUF. Ich bin gehörlos.\nWo: Parkplatz beim Bahnhof.\n" + ende},
        MessageCase{"TypedTextEndsItsOwnSentence", With([](auto& a) {
                        // A text that already ends in "!" or "?" gets no full stop after it.
                        a.ereignisText = "Hilfe!";
                        a.ortText = "Eingang #2?";
                    }),
                    "NOTRUF. Ich bin gehörlos.\nWas: Hilfe!\nWo: Eingang #2?\n" + ende},
        MessageCase{"Name", With([](auto& a) { a.name = "Anna Huber"; }),
                    "NOTRUF. Ich bin gehörlos.\nWo: unbekannt.\nName: Anna Huber.\n" + ende},
        MessageCase{
            "Everything", With([](auto& a) {
                // All three places appear together, in the order position, home, typed text. They
                // are parted by semicolons, as coordinates and address contain commas themselves.
                a.gehoerlos = false;
                a.hilfen = {"Rettung", "Polizei"};
                a.ereignis = "Unfall";
                a.ereignisText = "eingeklemmt";
                a.standort = salzburg;
                a.adresse = "Getreidegasse 9, 5020 Salzburg";
                a.ortText = "2. Stock";
                a.name = "Anna Huber";
            }),
            "NOTRUF. Ich kann nicht sprechen.\nIch brauche: Rettung, Polizei.\nWas: Unfall, eingeklemmt.\n"
            "Wo: 47,80949 Nord, 13,04399 Ost (8 m genau, vor 5 s); zu Hause: "
            "Getreidegasse 9, 5020 Salzburg; 2. Stock.\nName: Anna Huber.\n" +
                ende}),
    [](const testing::TestParamInfo<MessageCase>& messageCase) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique within the suite.
        return std::string(messageCase.param.name);
    });

} // namespace
