#pragma once

#include <optional>
#include <string>
#include <vector>

struct Krankheit {
    std::string Bezeichnung;
    std::string Seit;
    std::string Behandlungsstatus;
};

struct Allergie {
    std::string Bezeichnung;
    std::string Symptome;
    std::string Reaktion;
    std::string Intensitaet;
};

struct Medikament {
    std::string Bezeichnung;
    std::string Beschreibung;
    std::string Einnahmehaeufigkeit;
};

// The personal data sheet. "k.A." in a text field means that nothing is given;
// an entry list is absent when no entry of its kind is stored.
struct Profil {
    std::string Vorname;
    std::string Nachname;
    std::string Strasse;
    std::string Postleitzahl;
    std::string Ort;
    std::string Geschlecht;
    std::string Geburtstag;
    std::string Groesse;
    std::string Gewicht;
    std::string Krankenversicherungsnummer;
    std::string Blutgruppe;
    std::string Rhesusfaktor;
    std::string IstOrganspender;
    std::string IstSchwanger;
    std::string LetzteTetanusImpfung;

    std::optional<std::vector<Krankheit>> Krankheiten;
    std::optional<std::vector<Allergie>> Allergien;
    std::optional<std::vector<Medikament>> Medikamente;
};
