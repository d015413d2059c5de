#pragma once

#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"

#include <string>

// The practice mode, and the one way the screen opens a URL. Every controller of the screen gets the
// device with this hand-off as its URL opener, so none can call or hand over an SMS past it: while the
// mode is on, a call or an SMS is not handed to the phone, the band says what would have been dialled
// or sent instead. Web addresses open as always. The mode is off at every start and never stored:
// nobody may be left unable to call.
class Uebungsmodus : public Controller, public UrlOpener {
public:
    explicit Uebungsmodus(const Platform& device)
        : device_(device.urlOpener)
        , screenPlatform_(WithUrlOpener(device, *this)) {}

    // The device as the screen's controllers use it.
    Platform& ScreenPlatform() { return screenPlatform_; }

    void attach() override;

    void OpenUrl(const std::string& url) override;
    bool IsOn() const { return togUebungsmodus->IsOn(); }
    // The factory reset leaves the app as on a first start: the mode off.
    void Ausschalten() { togUebungsmodus->SetIsOn(false); }
    void BtnUebergabeSchliessenClicked();

    // The switch in the menu.
    Toggle* togUebungsmodus = nullptr;
    // The band over every page, active while the mode is on.
    Node* band = nullptr;
    // What the last call or SMS would have been; empty when there is none to show.
    TextLabel* txtUebergabe = nullptr;
    // Puts the note of the last hand-off away; there only while there is one.
    Button* btnUebergabeSchliessen = nullptr;

private:
    void Show(std::string uebergabe);

    UrlOpener& device_;
    Platform screenPlatform_;
};
