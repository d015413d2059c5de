#pragma once

#include "location/StandortController.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

#include <string>

// "Standort senden" on the Angehöriger details: the position as the card reads it, with a map link,
// handed to the phone's messaging app as an SMS to the Angehöriger shown. Without a fix the button
// takes no tap and says why it cannot yet.
class StandortSendenController : public Controller {
public:
    StandortSendenController(Platform& platform, StandortController& standort)
        : platform_(platform)
        , standort_(standort) {}

    void attach() override;
    void activate() override;

    void EventController_ShowAngehehoerigeDetails(const AngehoerigerKontakt& shown);
    void BtnStandortSendenClicked();

    Button* btnStandortSenden = nullptr;
    TextLabel* txtStandortSenden = nullptr;

private:
    void Update();

    Platform& platform_;
    StandortController& standort_;
    std::string empfaenger_;
};
