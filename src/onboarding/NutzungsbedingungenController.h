#pragma once

#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

// The terms of use of the first start: continuing works only once the accept toggle is on, records
// the acceptance and opens the region selection; cancelling ends the app.
class NutzungsbedingungenController : public Controller {
public:
    explicit NutzungsbedingungenController(Platform& platform)
        : platform_(platform) {}

    void AcceptOnValueChanged(bool value);
    void BtnFortfahrenClicked();
    void BtnAbbrechenClicked();

    Button* btnFortfahren = nullptr;
    TextLabel* txtFortfahren = nullptr;
    Panel* animatorPnlRegionAuswaehlen = nullptr;
    Panel* animatorPnlNutzungsbedingungen = nullptr;

private:
    Platform& platform_;
};
