#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Sprache { Deutsch, Englisch };

// "de" or "en", as the runners' --lang takes it; none for any other text.
std::optional<Sprache> SpracheOfCode(std::string_view code);

// The captions of the profile view and the emergency card.
enum class Beschriftung {
    Vorname,
    Nachname,
    Name,
    Strasse,
    Postleitzahl,
    Ort,
    Geschlecht,
    Geburtstag,
    Groesse,
    Gewicht,
    Krankenversicherungsnummer,
    Blutgruppe,
    Rhesusfaktor,
    Organspender,
    Schwanger,
    LetzteTetanusImpfung,
    Krankheiten,
    Allergien,
    Medikamente,
    Angehoerige,
    PersoenlicheDaten,
    KeineEintraege,
    Keine,
    Bearbeiten,
    NotfallkarteErstellen,
    Notfallkarte,
    Fortsetzung,
    WeitereAufDerFortsetzung,
    WeitereAufDerKarte,
    NotfallkarteGespeichert,
    NotfallkarteFehler,
    ZuletztAktualisiert,
    NochNie,
    PruefenHinweis,
    Englisch,
    NameFehlt,
    Count
};

// The caption in the given language.
std::string_view Caption(Beschriftung beschriftung, Sprache sprache);

// A fixed choice value ("männlich", "ja", "positiv", "k.A." …) in the given language; any other text,
// typed by the user, comes back as it is.
std::string ChoiceValue(const std::string& stored, Sprache sprache);

// The stored blood group in the given language: the group stored as "0" is written "O" in English, as
// English speakers write it; any other text as ChoiceValue gives it.
std::string BlutgruppeValue(const std::string& stored, Sprache sprache);
