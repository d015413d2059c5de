#pragma once

#include "contacts/LoeschenRueckgaengigController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Node.h"
#include "platform/widgets/Widgets.h"

// The factory reset: every piece of user data goes, the app is as after a first start, except that
// the terms stay accepted and the chosen region stays chosen. It works on the live screen.
class WerkseinstellungenController : public Controller {
public:
    explicit WerkseinstellungenController(Platform& platform)
        : platform_(platform) {}

    // The whole reset is one unit of the store: it reaches the disk whole or not at all. True when it
    // did; otherwise the screen stays as it was and txtSpeicherFehler says why.
    bool BtnZuruecksetzenClicked();

    SonstigenHinzufuegenController* sonstigerHinzufuegenController = nullptr;
    Node* angehoerigeContent = nullptr;
    Node* sonstigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;
    TextLabel* txtSpeicherFehler = nullptr;
    // A delete still offered for undo is not brought back into the reset data.
    LoeschenRueckgaengigController* rueckgaengig = nullptr;

private:
    void DeleteAngehoerige();
    void DeleteSonstige();
    void DeleteProfile();
    void LoadSonstige();

    Platform& platform_;
};
