/*
 * Keeps the copies of the location card in step with the position source. A panel change starts
 * the source when a first card comes into view and stops it when none is left. Refresh turns the
 * latest fix and status into one Reading, writes it to the cards and notifies listeners; it runs
 * on a start, on source updates and on a timer it sets itself. The cards must be filled in before
 * attach, which subscribes to their panels.
 */
#include "location/StandortController.h"

#include "location/StandortText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* ohneStandort = "Standort nicht verfügbar – nennen Sie Ort, Straße oder markante Punkte";
constexpr const char* alterAktualisieren = "AlterAktualisieren";

bool IsShown(const Panel& panel) {
    return panel.State() == "Shown" || panel.State() == "ShownFast";
}

std::string Hinweis(PositionStatus status) {
    switch (status) {
    case PositionStatus::NoFixYet:
        return "Standort wird bestimmt …";
    case PositionStatus::SwitchedOff:
        return "Die Ortung des Telefons ist ausgeschaltet.";
    case PositionStatus::NotAllowed:
        return "Kavelin darf den Standort nicht abfragen.";
    case PositionStatus::Fixed:
        break;
    }
    return "";
}

} // namespace

StandortController::~StandortController() {
    timers_.cancelAll(this);
    source_.SetOnUpdate(nullptr);
}

void StandortController::attach() {
    current_.standort = ohneStandort;
    for (const auto& card : cards) {
        card.txtStandort->SetText(ohneStandort);
        card.panel->Changed().Add([this] { PanelsChanged(); });
    }
    source_.SetOnUpdate([this] { Refresh(); });
}

void StandortController::PanelsChanged() {
    const bool shown = std::ranges::any_of(cards, [](const Card& card) { return IsShown(*card.panel); });
    // Hiding one of two visible panels ends here: shown is still true and the source is already
    // running.
    if (shown == source_.IsRunning())
        return;
    if (shown) {
        // What the source knew when it stopped stands until it reports anew.
        source_.Start();
        Refresh();
    } else {
        source_.Stop();
        // Refresh schedules its own successor while there is a fix, so a pending call left here
        // would keep the timer going behind hidden cards.
        timers_.cancelScheduled(this, alterAktualisieren);
    }
}

void StandortController::Refresh() {
    // Source updates arrive between timer calls; cancelling first leaves one pending age update at
    // most.
    timers_.cancelScheduled(this, alterAktualisieren);
    const auto fix = source_.LatestFix();
    Reading reading{fix, ohneStandort, "", Hinweis(source_.Status())};
    std::string genauigkeit;
    if (fix) {
        // To the millisecond: an update due on the second sees that second, not a hair before it.
        const auto age = std::round((source_.Now() - fix->time) * 1000) / 1000;
        reading.standort = StandortText::Koordinaten(fix->latitude, fix->longitude);
        genauigkeit = fix->accuracyMetres ? StandortText::Genauigkeit(*fix->accuracyMetres) : "";
        reading.alter = StandortText::Alter(age);
        // At an age of 4.2 s the wait is 0.8 s. If the call then comes at 4.9998 s, rounding gives
        // 5, so the text moves on and the next wait is a full second.
        timers_.schedule(this, alterAktualisieren, StandortText::SecondsUntilAlterChanges(age),
                         [this] { Refresh(); });
    }
    for (const auto& card : cards) {
        card.txtStandort->SetText(reading.standort);
        card.txtStandortGenauigkeit->SetText(genauigkeit);
        card.txtStandortAlter->SetText(reading.alter);
        card.txtStandortHinweis->SetText(reading.hinweis);
    }
    current_ = std::move(reading);
    // Notified last, so a listener that calls Current() gets the new reading.
    refreshed_.Notify();
}
