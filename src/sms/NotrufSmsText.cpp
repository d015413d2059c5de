/*
 * Composes the emergency message line by line from the given details. Lines for help, event and
 * name appear only when there is something to say, while the opening, the place and the request
 * for an answer by SMS are there in any case.
 */
#include "sms/NotrufSmsText.h"

namespace {

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const auto& part : parts) {
        // Skipped before the separator is added, so {"", "Sturz"} gives "Sturz" without a leading
        // comma.
        if (part.empty())
            continue;
        if (!joined.empty())
            joined += separator;
        joined += part;
    }
    return joined;
}

// A line ends with a full stop, unless the user's own text already ends it.
std::string Satz(std::string line) {
    if (!line.ends_with('.') && !line.ends_with('!') && !line.ends_with('?'))
        line += '.';
    return line;
}

} // namespace

namespace NotrufSmsText {

// Tests the same three sources that the "Wo:" line uses; a new source must go into both, or the
// page's hint and the message disagree.
bool HatOrt(const Angaben& angaben) {
    return angaben.standort || !angaben.adresse.empty() || !angaben.ortText.empty();
}

std::string Nachricht(const Angaben& angaben) {
    std::vector<std::string> lines;
    lines.push_back(angaben.gehoerlos ? "NOTRUF. Ich bin gehörlos." : "NOTRUF. Ich kann nicht sprechen.");
    if (!angaben.hilfen.empty())
        lines.push_back(Satz("Ich brauche: " + Joined(angaben.hilfen, ", ")));
    if (const auto was = Joined({angaben.ereignis, angaben.ereignisText}, ", "); !was.empty())
        lines.push_back(Satz("Was: " + was));
    std::vector<std::string> wo;
    if (angaben.standort)
        wo.push_back(StandortNachricht::Beschreibung(*angaben.standort));
    if (!angaben.adresse.empty())
        wo.push_back("zu Hause: " + angaben.adresse);
    // May be empty; Joined drops it.
    wo.push_back(angaben.ortText);
    const auto ort = Joined(wo, "; ");
    lines.push_back(Satz("Wo: " + (ort.empty() ? std::string("unbekannt") : ort)));
    if (!angaben.name.empty())
        lines.push_back(Satz("Name: " + angaben.name));
    lines.push_back("Bitte per SMS antworten.");
    return Joined(lines, "\n");
}

} // namespace NotrufSmsText
