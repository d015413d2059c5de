#pragma once

#include "platform/PositionSource.h"
#include "platform/TimerService.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Notifier.h"

#include <optional>
#include <string>
#include <vector>

class Panel;
class TextLabel;

// The "Mein Standort" card of the call panels. The position source runs only while one of the
// card's Panels is shown, and the age is rewritten only when its text changes, so nothing works or
// wakes while the card is out of sight.
class StandortController : public Controller {
public:
    // One Panel's copy of the card.
    struct Card {
        Panel* panel;
        TextLabel* txtStandort;            // the position, or what to say without one
        TextLabel* txtStandortGenauigkeit; // "± 8 m"
        TextLabel* txtStandortAlter;       // "vor 5 s"
        TextLabel* txtStandortHinweis;     // why there is no position
    };

    StandortController(PositionSource& source, TimerService& timers)
        : source_(source)
        , timers_(timers) {}
    ~StandortController() override;

    // What the card reads, for the messages that pass the position on.
    struct Reading {
        std::optional<PositionFix> fix;
        std::string standort;
        std::string alter;
        std::string hinweis;
    };

    std::vector<Card> cards;

    void attach() override;

    const Reading& Current() const { return current_; }
    // After every change of what the card reads.
    Notifier<>& Refreshed() { return refreshed_; }

private:
    void PanelsChanged();
    void Refresh();

    PositionSource& source_;
    TimerService& timers_;
    Reading current_;
    Notifier<> refreshed_;
};
