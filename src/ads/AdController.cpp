#include "ads/AdController.h"

#include "ads/ScreenTable.h"

void AdController::attach() {
    lstAnimator.clear();
    for (const auto& screen : ScreenTable)
        lstAnimator.push_back(this->*screen.field);
    state = ToInt(ScreenNumber::Main);
}

void AdController::tick() {
    if (platform_.input.BackKeyPressed())
        GoBack();
}

void AdController::UpdateState(int newState) {
    if (newState >= 0 && newState < ScreenCount)
        state = newState;
}

Panel* AdController::PanelOf(ScreenNumber number) {
    return this->*ScreenRowOf(number).field;
}

void AdController::HideCurrent() {
    if (auto* current = lstAnimator.at(static_cast<std::size_t>(state)))
        current->Hide();
}

void AdController::GoBack() {
    // Where the back key leads from each screen: one step back along the path that led there.
    const auto showThenHide = [this](ScreenNumber target) {
        PanelOf(target)->Show();
        HideCurrent();
        state = ToInt(target);
    };
    const auto hideThenShow = [this](ScreenNumber target) {
        HideCurrent();
        PanelOf(target)->Show();
        state = ToInt(target);
    };
    using enum ScreenNumber;
    switch (static_cast<ScreenNumber>(state)) {
    case Main:
        if (animatorPnlMenu && animatorPnlMenu->State() != "Hidden")
            return animatorPnlMenu->Hide();
        platform_.lifecycle.MoveToBackground();
        return;
    case Nutzungsbedingungen:
        platform_.lifecycle.MoveToBackground();
        return;
    case AngehoerigenHinzufuegen:
    case SonstigenHinzufuegen:
        return showThenHide(ListeAuswaehlen);
    case AngehoerigenBearbeiten:
        return showThenHide(AngehoerigerDetails);
    case SonstigenBearbeiten:
        return showThenHide(SonstigeDetails);
    case ProfilBearbeiten:
        return showThenHide(Profil);
    case KrankheitHinzufuegen:
    case KrankheitBearbeiten:
    case AllergieHinzufuegen:
    case AllergieBearbeiten:
    case MedikamentHinzufuegen:
    case MedikamentBearbeiten:
        return hideThenShow(ProfilBearbeiten);
    case KrankheitDetails:
    case AllergieDetails:
    case MedikamentDetails:
        return hideThenShow(Profil);
    case Datenschutzrichtlinie:
        return hideThenShow(Ueber);
    default:
        return showThenHide(Main);
    }
}
