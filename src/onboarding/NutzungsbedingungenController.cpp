#include "onboarding/NutzungsbedingungenController.h"

#include "contacts/SaveButtonState.h"
#include "storage/StoredKeys.h"

void NutzungsbedingungenController::AcceptOnValueChanged(bool value) {
    // Dimmed and enabled as the save buttons are.
    SaveButtonState::Set(*btnFortfahren, *txtFortfahren, value);
}

void NutzungsbedingungenController::BtnFortfahrenClicked() {
    if (!btnFortfahren->IsInteractable())
        return;
    // Flushed with the region's save, or when the app quits or goes to the background.
    platform_.store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
    animatorPnlRegionAuswaehlen->Show();
    animatorPnlNutzungsbedingungen->Hide();
}

void NutzungsbedingungenController::BtnAbbrechenClicked() {
    platform_.lifecycle.Quit();
}
