#pragma once

#include "sms/StandortNachricht.h"

#include <optional>
#include <string>
#include <vector>

// The emergency SMS to the police's control centre for deaf people and for anyone who cannot speak, in
// the order the service asks for it: who cannot call, which help, what happened, where, who. Written
// in the GSM alphabet only, so that the app's own words cost no SMS part more.
namespace NotrufSmsText {

// The number of the emergency SMS service, as the message goes to it and as the page names it.
inline constexpr const char* Nummer = "+43800133133";
inline constexpr const char* NummerGeschrieben = "0800 133 133";

// The kinds of help, in the order the page offers them.
inline constexpr const char* Hilfen[] = {"Rettung", "Polizei", "Feuerwehr", "Bergrettung", "Pannendienst"};
// What happened, in the order the page offers it.
inline constexpr const char* Ereignisse[] = {"Unfall", "Gewalt/Überfall", "Feuer", "Krankheit", "Bergunfall"};

struct Angaben {
    bool gehoerlos = true; // or else the sender cannot speak
    std::vector<std::string> hilfen;
    std::string ereignis; // one of Ereignisse, or empty
    std::string ereignisText;
    std::optional<StandortNachricht::Standort> standort;
    std::string adresse; // the data sheet's, when the sender is at home; else empty
    std::string ortText;
    std::string name; // the data sheet's; empty when it gives none
};

// The message exactly as it goes.
std::string Nachricht(const Angaben& angaben);
// True when the message says where the sender is.
bool HatOrt(const Angaben& angaben);

} // namespace NotrufSmsText
