#pragma once

#include "location/StandortController.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "sms/NotrufSmsText.h"

#include <string>
#include <vector>

// The emergency SMS page: the message composed from the user's choices, the data sheet and the
// position card, shown exactly as it goes with its length in SMS, and handed to the phone's messaging
// app. The app sends nothing itself.
class NotrufSmsController : public Controller {
public:
    NotrufSmsController(Platform& platform, StandortController& standort)
        : platform_(platform)
        , standort_(standort) {}

    void attach() override;

    // The page opens with exactly these kinds of help chosen (those of the page it came from) and the
    // data sheet read anew; the other choices stay as the user left them.
    void Oeffnen(const std::vector<std::string>& hilfen);
    void BtnSmsSendenClicked();
    // The message as it would go now.
    std::string Nachricht() const { return NotrufSmsText::Nachricht(Angaben()); }

    Toggle* togGehoerlos = nullptr;
    Toggle* togKannNichtSprechen = nullptr;
    // One per kind of help, in the order of NotrufSmsText::Hilfen.
    std::vector<Toggle*> togHilfen;
    // Option 0 chooses nothing; the others are NotrufSmsText::Ereignisse.
    DropDown* dropDownEreignis = nullptr;
    TextInput* txtEreignis = nullptr;
    // Only there when the data sheet gives an address; txtAdresse shows it, or says that there is none.
    Toggle* togZuHause = nullptr;
    TextLabel* txtAdresse = nullptr;
    TextInput* txtOrt = nullptr;
    // Says that the place must be typed while the message cannot say where the sender is.
    TextLabel* txtOrtHinweis = nullptr;
    TextLabel* txtNachricht = nullptr;
    TextLabel* txtLaenge = nullptr;

private:
    NotrufSmsText::Angaben Angaben() const;
    void Update();

    Platform& platform_;
    StandortController& standort_;
    std::string adresse_;
    std::string name_;
};
