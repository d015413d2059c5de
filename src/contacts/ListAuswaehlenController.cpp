#include "contacts/ListAuswaehlenController.h"

void ListAuswaehlenController::BtnWeiterClicked() {
    if (togBtnAngehoerige->IsOn()) {
        animatorAngehoerigenHinzufuegen->Show();
        adController->UpdateState(AngehoerigenHinzufuegenScreen);
    } else {
        animatorSonstigenHinzufuegen->Show();
        adController->UpdateState(SonstigenHinzufuegenScreen);
    }
}
