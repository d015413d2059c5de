#include "location/StandortController.h"
#include "screen/ScreenAreas.h"

#include <array>
#include <string>

namespace {

// What the dispatcher of 144, 122 or 133 asks, in the order the call goes.
constexpr std::array<const char*, 5> leitstelleFragen = {
    "Wo ist der Notfallort? Adresse, Ort, markante Punkte",
    "Was ist passiert?",
    "Wie viele Personen sind verletzt?",
    "Wer ruft an? Name und Rückrufnummer",
    "Bleiben Sie am Telefon – die Leitstelle hat vielleicht noch Fragen.",
};

constexpr std::array<ScreenNumber, 5> panelsMitStandort = {
    ScreenNumber::NotrufeDetails, ScreenNumber::AngehoerigerDetails, ScreenNumber::SonstigeDetails,
    ScreenNumber::ErsteHilfe, ScreenNumber::NotrufSms};

} // namespace

// "Mein Standort" on every panel a call or an emergency SMS is made from, and under the Notrufe call
// button what the dispatcher will ask.
StandortController& BuildStandort(ScreenContext& context) {
    auto* controller =
        context.AddController<StandortController>(context.platform.position, context.platform.timers);
    for (const auto number : panelsMitStandort) {
        auto& panel = context.PanelOf(number);
        controller->cards.push_back({&panel.panel(), panel.Add<TextLabel>("txtStandort"),
                                     panel.Add<TextLabel>("txtStandortGenauigkeit"),
                                     panel.Add<TextLabel>("txtStandortAlter"),
                                     panel.Add<TextLabel>("txtStandortHinweis")});
    }
    auto& notrufe = context.PanelOf(ScreenNumber::NotrufeDetails);
    for (std::size_t i = 0; i < leitstelleFragen.size(); ++i)
        notrufe.Add<TextLabel>("txtLeitstelleFrage" + std::to_string(i + 1),
                               std::string(leitstelleFragen[i]));
    return *controller;
}
