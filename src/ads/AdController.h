#pragma once

#include "ads/ScreenNumber.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Panel.h"

#include <vector>

// The controller of the banner area. It also keeps the screen register: the screen number of the Panel
// in front, reported through UpdateState, from which the back key steps back.
class AdController : public Controller {
public:
    explicit AdController(Platform& platform)
        : platform_(platform) {}

    void attach() override;
    void tick() override;

    // The Panel fields by screen number are listed in ads/ScreenTable.h.
    using PanelField = Panel* AdController::*;

    // The Panel with this screen number is now in front; only numbers 0 to 27 are taken.
    void UpdateState(int newState);

    // Screen number of the Panel in front.
    int state = 0;
    std::vector<Panel*> lstAnimator;

    // The Panels by screen number: animMain, animListeAuswaehlen, … animDatenschutzrichtlinie.
#define KAVELIN_PANEL_FIELD(name) Panel* anim##name = nullptr;
    KAVELIN_SCREENS(KAVELIN_PANEL_FIELD)
#undef KAVELIN_PANEL_FIELD
    // The menu lies over the main screen without a screen number of its own: the back key closes it.
    Panel* animatorPnlMenu = nullptr;

private:
    void GoBack();
    void HideCurrent();
    // The Panel field of that screen; lstAnimator holds the same Panels once attached.
    Panel* PanelOf(ScreenNumber number);

    Platform& platform_;
};
