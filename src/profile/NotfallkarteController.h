#pragma once

#include "platform/CardPrinter.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilController.h"

// The profile view's emergency card: made from the stored data in the view's language and saved to the
// printer's fixed file; the hint under the button says where it went, or why it did not.
class NotfallkarteController : public Controller {
public:
    void BtnNotfallkarteClicked();

    TextLabel* txtNotfallkarteHinweis = nullptr;
    const ProfilController* profilController = nullptr;
    CardPrinter* cardPrinter = nullptr;
};
