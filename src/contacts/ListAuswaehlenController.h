#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

class AdController;

// The choose-list panel: opens the add panel of the list whose toggle is on.
class ListAuswaehlenController : public Controller {
public:
    void BtnWeiterClicked();

    Toggle* togBtnAngehoerige = nullptr;
    // Not read: the Angehörige toggle alone decides.
    Toggle* togBtnSonstige = nullptr;
    Panel* animatorAngehoerigenHinzufuegen = nullptr;
    Panel* animatorSonstigenHinzufuegen = nullptr;
    AdController* adController = nullptr;
};
