#include "ads/AdController.h"

const std::array<AdController::PanelField, AdController::ScreenCount>& AdController::RegisterFields() {
    static const std::array<PanelField, ScreenCount> fields = {
        &AdController::animMain,
        &AdController::animListeAuswaehlen,
        &AdController::animWerkseinstellungen,
        &AdController::animNotrufeDetails,
        &AdController::animAngehoerigenHinzufuegen,
        &AdController::animAngehoerigenBearbeiten,
        &AdController::animAngehoerigerDetails,
        &AdController::animSonstigenHinzufuegen,
        &AdController::animSonstigenBearbeiten,
        &AdController::animSonstigeDetails,
        &AdController::animRegionAuswaehlen,
        &AdController::animUeber,
        &AdController::animProfil,
        &AdController::animProfilBearbeiten,
        &AdController::animKrankheitHinzufuegen,
        &AdController::animKrankheitBearbeiten,
        &AdController::animKrankheitDetails,
        &AdController::animAllergieHinzufuegen,
        &AdController::animAllergieBearbeiten,
        &AdController::animAllergieDetails,
        &AdController::animMedikamentHinzufuegen,
        &AdController::animMedikamentBearbeiten,
        &AdController::animMedikamentDetails,
        &AdController::animNutzungsbedingungen,
        &AdController::animErsteHilfe,
        &AdController::animAdDetails,
        &AdController::animAlleInserenten,
        &AdController::animDatenschutzrichtlinie,
    };
    return fields;
}

void AdController::attach() {
    lstAnimator.clear();
    for (const auto field : RegisterFields())
        lstAnimator.push_back(this->*field);
    state = 0;
}

void AdController::tick() {
    if (platform_.input.BackKeyPressed())
        GoBack();
}

void AdController::UpdateState(int newState) {
    if (newState >= 0 && newState < ScreenCount)
        state = newState;
}

void AdController::HideCurrent() {
    if (auto* current = lstAnimator.at(static_cast<std::size_t>(state)))
        current->Hide();
}

void AdController::GoBack() {
    // Where the back key leads from each screen: one step back along the path that led there.
    const auto showThenHide = [this](Panel* target, int newState) {
        target->Show();
        HideCurrent();
        state = newState;
    };
    const auto hideThenShow = [this](Panel* target, int newState) {
        HideCurrent();
        target->Show();
        state = newState;
    };
    switch (state) {
    case 0:
    case 23:
        platform_.lifecycle.MoveToBackground();
        return;
    case 4:
    case 7:
        return showThenHide(animListeAuswaehlen, 1);
    case 5:
        return showThenHide(animAngehoerigerDetails, 6);
    case 8:
        return showThenHide(animSonstigeDetails, 9);
    case 13:
        return showThenHide(animProfil, 12);
    case 14:
    case 15:
    case 17:
    case 18:
    case 20:
    case 21:
        return hideThenShow(animProfilBearbeiten, 13);
    case 16:
    case 19:
    case 22:
        return hideThenShow(animProfil, 12);
    case 27:
        return hideThenShow(animUeber, 11);
    default:
        return showThenHide(animMain, 0);
    }
}
