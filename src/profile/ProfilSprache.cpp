/*
 * Puts captions and stored choice values into German or English from two constant tables. Captions
 * are found by position, which a compile-time check of the table's order makes possible; choice
 * values are searched for by their German text, the form in which they come in. Blood groups go
 * through a function of their own that handles one special case and hands the rest to the general
 * search. No state is kept, and the stored text itself is not changed.
 */
#include "profile/ProfilSprache.h"

#include "storage/ProfilFields.h"

#include <array>
#include <cstddef>

namespace {

// One row of the caption table. The views point at string literals, which last as long as the
// program, so Caption can hand them out without copying. The beschriftung member serves only the
// order check.
struct Wording {
    Beschriftung beschriftung;
    std::string_view deutsch;
    std::string_view english;
};

// Sized by Beschriftung::Count, so a new enumerator needs a row at the same position here. A
// surplus row does not compile; a missing one leaves an empty last row whose beschriftung is 0,
// which the order check rejects.
constexpr std::array<Wording, static_cast<std::size_t>(Beschriftung::Count)> Captions = {{
    {Beschriftung::Vorname, "Vorname", "First name"},
    {Beschriftung::Nachname, "Nachname", "Last name"},
    {Beschriftung::Name, "Name", "Name"},
    {Beschriftung::Strasse, "Straße", "Street"},
    {Beschriftung::Postleitzahl, "Postleitzahl", "Postcode"},
    {Beschriftung::Ort, "Ort", "Town"},
    {Beschriftung::Geschlecht, "Geschlecht", "Sex"},
    {Beschriftung::Geburtstag, "Geburtstag", "Date of birth"},
    {Beschriftung::Groesse, "Größe (cm)", "Height (cm)"},
    {Beschriftung::Gewicht, "Gewicht (kg)", "Weight (kg)"},
    {Beschriftung::Krankenversicherungsnummer, "Versicherungsnummer", "Health insurance number"},
    {Beschriftung::Blutgruppe, "Blutgruppe", "Blood group"},
    {Beschriftung::Rhesusfaktor, "Rhesusfaktor", "Rhesus factor"},
    {Beschriftung::Organspender, "Organspender", "Organ donor"},
    {Beschriftung::Schwanger, "Schwanger", "Pregnant"},
    {Beschriftung::LetzteTetanusImpfung, "Letzte Tetanusimpfung", "Last tetanus shot"},
    {Beschriftung::Krankheiten, "Krankheiten", "Illnesses"},
    {Beschriftung::Allergien, "Allergien", "Allergies"},
    {Beschriftung::Medikamente, "Medikamente", "Medications"},
    {Beschriftung::Angehoerige, "Angehörige", "Next of kin"},
    {Beschriftung::PersoenlicheDaten, "Persönliche Daten", "Personal details"},
    {Beschriftung::KeineEintraege, "Keine Einträge", "No entries"},
    {Beschriftung::Keine, "keine", "none"},
    {Beschriftung::Bearbeiten, "Bearbeiten", "Edit"},
    {Beschriftung::NotfallkarteErstellen, "Notfallkarte erstellen", "Make emergency card"},
    {Beschriftung::Notfallkarte, "NOTFALLKARTE", "EMERGENCY CARD"},
    {Beschriftung::Fortsetzung, "FORTSETZUNG", "CONTINUATION"},
    // "%1" is the number of entries that follow.
    {Beschriftung::WeitereAufDerFortsetzung, "+ %1 weitere auf der Fortsetzung",
     "+ %1 more on the continuation card"},
    {Beschriftung::WeitereAufDerKarte, "+ %1 weitere auf der Karte", "+ %1 more on the card"},
    {Beschriftung::NotfallkarteGespeichert, "Notfallkarte gespeichert:", "Emergency card saved:"},
    {Beschriftung::NotfallkarteFehler, "Notfallkarte nicht gespeichert:", "Emergency card not saved:"},
    {Beschriftung::ZuletztAktualisiert, "Zuletzt aktualisiert", "Last updated"},
    {Beschriftung::NochNie, "noch nie", "never"},
    {Beschriftung::PruefenHinweis,
     "Ihre Daten wurden seit über einem Jahr nicht geändert. Bitte prüfen Sie, ob alles noch stimmt.",
     "This data has not been changed for over a year. Please check that it is still right."},
    {Beschriftung::Englisch, "English", "English"},
    {Beschriftung::NameFehlt, "Noch kein Name eingetragen: „Bearbeiten“ füllt das Datenblatt aus.",
     "No name yet: “Edit” fills in the data sheet."},
}};

// The rows are in the order of the enumeration, so a caption is found by its position.
constexpr bool InEnumOrder() {
    // With the rows of Name and Strasse swapped, index 2 would hold Strasse, whose value is 3, and
    // the result is false.
    for (std::size_t i = 0; i < Captions.size(); ++i)
        if (static_cast<std::size_t>(Captions[i].beschriftung) != i)
            return false;
    return true;
}
// Stops the build when a row is out of place; otherwise Caption would return the text of another
// caption.
static_assert(InEnumOrder());

// The German text is the search key and has to match the stored value exactly.
struct ChoiceWording {
    std::string_view deutsch;
    std::string_view english;
};

// Every option of the edit screen's drop-downs that reads differently in English; the blood group 0 is
// one of its own (BlutgruppeValue), for a "0" typed elsewhere stays a zero.
constexpr std::array<ChoiceWording, 7> Choices = {{
    {KeineAngabe, "not given"},
    {"männlich", "male"},
    {"weiblich", "female"},
    {"ja", "yes"},
    {"nein", "no"},
    {"positiv", "positive"},
    {"negativ", "negative"},
}};

} // namespace

std::string_view Caption(Beschriftung beschriftung, Sprache sprache) {
    // Count is no caption: passing it makes at() throw std::out_of_range.
    const auto& wording = Captions.at(static_cast<std::size_t>(beschriftung));
    return sprache == Sprache::Deutsch ? wording.deutsch : wording.english;
}

// German needs no search, since the values are stored in German. In English the comparison is
// exact: "ja" becomes "yes", while "Ja" matches no row and comes back unchanged.
std::string ChoiceValue(const std::string& stored, Sprache sprache) {
    if (sprache == Sprache::Englisch)
        for (const auto& choice : Choices)
            if (stored == choice.deutsch)
                return std::string(choice.english);
    return stored;
}

// The special case applies to English only and to the whole text: "0" becomes "O", but "A" passes
// on to ChoiceValue and returns as it is.
std::string BlutgruppeValue(const std::string& stored, Sprache sprache) {
    if (sprache == Sprache::Englisch && stored == "0")
        return "O";
    return ChoiceValue(stored, sprache);
}

// Exact match only: "DE" or "de-DE" gives none.
std::optional<Sprache> SpracheOfCode(std::string_view code) {
    if (code == "de")
        return Sprache::Deutsch;
    if (code == "en")
        return Sprache::Englisch;
    return std::nullopt;
}
