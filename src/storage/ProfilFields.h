#pragma once

#include "records/Profil.h"

#include <array>
#include <string>
#include <string_view>

// One stored key per text field of the profile, in the order they are written.
struct ProfilField {
    std::string_view key;
    std::string Profil::*text;
};

inline constexpr std::array<ProfilField, 15> ProfilFields = {{
    {"P_Vorname", &Profil::Vorname},
    {"P_Nachname", &Profil::Nachname},
    {"P_Strasse", &Profil::Strasse},
    {"P_Postleitzahl", &Profil::Postleitzahl},
    {"P_Ort", &Profil::Ort},
    {"P_Geschlecht", &Profil::Geschlecht},
    {"P_Geburtstag", &Profil::Geburtstag},
    {"P_Groesse", &Profil::Groesse},
    {"P_Gewicht", &Profil::Gewicht},
    {"P_Krankenversicherungsnummer", &Profil::Krankenversicherungsnummer},
    {"P_Blutgruppe", &Profil::Blutgruppe},
    {"P_Rhesusfaktor", &Profil::Rhesusfaktor},
    {"P_IstOrganspender", &Profil::IstOrganspender},
    {"P_IstSchwanger", &Profil::IstSchwanger},
    {"P_LetzteTetanusImpfung", &Profil::LetzteTetanusImpfung},
}};

// Stands for "nothing given" in a profile field.
inline constexpr std::string_view KeineAngabe = "k.A.";
