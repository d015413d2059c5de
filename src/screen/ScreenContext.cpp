/*
 * Moves the app between its Panels and the main screen's lists through the pointers Navigation
 * holds.
 */
#include "screen/ScreenContext.h"

#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "shell/AppController.h"

Panel* Navigation::PanelOf(ScreenNumber number) const {
    // The row's field is a pointer to a member of AdController, so adController must be set first.
    return adController->*ScreenRowOf(number).field;
}

void Navigation::Go(ScreenNumber from, ScreenNumber to) const {
    PanelOf(from)->Hide();
    PanelOf(to)->Show();
    adController->UpdateState(ToInt(to));
}

void Navigation::ShowList(Enums::ListStates list) const {
    switch (list) {
    case Enums::ListStates::NOTRUFE:
        app->BtnNotrufeClicked();
        break;
    case Enums::ListStates::ANGEHOERIGE:
        app->BtnAngehoerigeClicked();
        break;
    case Enums::ListStates::SONSTIGE:
        app->BtnSonstigeClicked();
        break;
    }
    // SONSTIGE, for example, passes false, false, true.
    app->SetSlideTriggers(list == Enums::ListStates::NOTRUFE, list == Enums::ListStates::ANGEHOERIGE,
                          list == Enums::ListStates::SONSTIGE);
}
