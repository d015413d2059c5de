#include "ads/AdController.h"
#include "contacts/ListAuswaehlenController.h"
#include "contacts/NotrufeDetailsController.h"
#include "screen/ScreenAreas.h"

// The details of an emergency service: its name and icon, and the call.
const TextLabel& BuildNotrufeDetails(ScreenContext& context) {
    const auto& nav = context.nav;
    auto& details = context.PanelOf(ScreenNumber::NotrufeDetails);
    auto* controller = context.AddController<NotrufeDetailsController>(context.platform);
    controller->txtName = details.Add<TextLabel>("txtName");
    controller->imgIcon = details.Add<Image>("imgIcon");
    controller->euronotruf_icon = context.pictures.euronotruf_icon;
    controller->feuerwehr_icon = context.pictures.feuerwehr_icon;
    controller->polizei_icon = context.pictures.polizei_icon;
    controller->rettung_icon = context.pictures.rettung_icon;
    OnClick(details.Add<Button>("btnAnrufen"), [controller] { controller->Anrufen(); });
    OnClick(details.Add<Button>("btnSchliessen"),
            [nav] { nav->Go(ScreenNumber::NotrufeDetails, ScreenNumber::Main); });
    return *controller->txtName;
}

// Which list a new entry goes into, before its add panel opens.
void BuildListeAuswaehlen(ScreenContext& context) {
    const auto& nav = context.nav;
    auto& chooser = context.PanelOf(ScreenNumber::ListeAuswaehlen);
    auto* controller = context.AddController<ListAuswaehlenController>();
    controller->togBtnAngehoerige = chooser.Add<Toggle>("togBtnAngehoerige", true);
    controller->togBtnSonstige = chooser.Add<Toggle>("togBtnSonstige", false);
    controller->animatorAngehoerigenHinzufuegen = nav->PanelOf(ScreenNumber::AngehoerigenHinzufuegen);
    controller->animatorSonstigenHinzufuegen = nav->PanelOf(ScreenNumber::SonstigenHinzufuegen);
    controller->adController = nav->adController;
    // The two toggles choose one list: switching one on switches the other off.
    controller->togBtnAngehoerige->OnValueChanged().Add(
        [controller](bool isOn) { controller->togBtnSonstige->SetIsOn(!isOn); });
    controller->togBtnSonstige->OnValueChanged().Add(
        [controller](bool isOn) { controller->togBtnAngehoerige->SetIsOn(!isOn); });
    // Continue shows the chosen add panel and reports it itself.
    OnClick(chooser.Add<Button>("btnWeiter"), [nav, controller] {
        nav->PanelOf(ScreenNumber::ListeAuswaehlen)->Hide();
        controller->BtnWeiterClicked();
    });
    OnClick(chooser.Add<Button>("btnAbbrechen"),
            [nav] { nav->Go(ScreenNumber::ListeAuswaehlen, ScreenNumber::Main); });
}
