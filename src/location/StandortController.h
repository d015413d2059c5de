#pragma once

#include "platform/PositionSource.h"
#include "platform/TimerService.h"
#include "platform/widgets/Controller.h"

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

    std::vector<Card> cards;

    void attach() override;

private:
    void PanelsChanged();
    void Refresh();

    PositionSource& source_;
    TimerService& timers_;
};
