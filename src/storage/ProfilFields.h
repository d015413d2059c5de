#pragma once

#include "records/Profil.h"

#include <array>
#include <initializer_list>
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

// Whether a profile field says something: it is neither empty nor "k.A.".
inline bool IsGiven(std::string_view text) {
    return !text.empty() && text != KeineAngabe;
}

// The given texts joined by `separator`, "" when none is given: "Anna Huber" of a first and last name.
inline std::string JoinGiven(std::initializer_list<std::string_view> texts, std::string_view separator) {
    std::string joined;
    for (const auto text : texts) {
        if (!IsGiven(text))
            continue;
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined;
}
