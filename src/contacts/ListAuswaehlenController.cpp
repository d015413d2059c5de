/*
 * Shows the chosen add panel and then passes that panel's screen number to the ad controller, so
 * the two change together.
 */
#include "contacts/ListAuswaehlenController.h"

#include "ads/AdController.h"

void ListAuswaehlenController::BtnWeiterClicked() {
    if (togBtnAngehoerige->IsOn()) {
        animatorAngehoerigenHinzufuegen->Show();
        adController->UpdateState(ToInt(ScreenNumber::AngehoerigenHinzufuegen));
    } else {
        animatorSonstigenHinzufuegen->Show();
        adController->UpdateState(ToInt(ScreenNumber::SonstigenHinzufuegen));
    }
}
