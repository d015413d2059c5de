/*
 * Builds the two pages of the first start: the terms of use and the choice of region. The region
 * page comes first in building order, since the terms page needs the controller it returns. On the
 * terms page the toggle drives the Continue button through the controller, and Continue then
 * prepares the region list and the banner area.
 */
#include "ads/AdController.h"
#include "onboarding/NutzungsbedingungenController.h"
#include "onboarding/RegionAuswaehlenController.h"
#include "screen/NutzungsbedingungenText.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"

#include <tuple>

// The terms of use, accepted on the first start before the region is chosen.
void BuildNutzungsbedingungen(ScreenContext& context, RegionAuswaehlenController& region) {
    const auto& nav = context.nav;
    auto& terms = context.PanelOf(ScreenNumber::Nutzungsbedingungen);
    auto* controller = context.AddController<NutzungsbedingungenController>(context.platform);
    // The controller gets both panels itself, and the Continue handler makes no Go call. That is
    // why the handler has to report the new screen to the ad controller on its own.
    controller->animatorPnlRegionAuswaehlen = nav->PanelOf(ScreenNumber::RegionAuswaehlen);
    controller->animatorPnlNutzungsbedingungen = &terms.panel();
    auto* content = terms.Add<Node>("transformPnlNutzungsbedingungen");
    // The text scrolls in the layout rectangles kept for it.
    auto* text =
        terms.Add<Node>(*terms.Add<Node>(*terms.Add<Node>(*content, "transformPnlDatenschutzrichtlinie2"),
                                         "transformSvDatenschutzrichtlinie2"),
                        "transformPnlDatenschutzrichtlinieMainContent2");
    terms.Add<TextLabel>(*text, "txtNutzungsbedingungen", std::string(NutzungsbedingungenText));
    auto* accept = terms.Add<Toggle>(*content, "togAkzeptieren", false);
    std::tie(controller->btnFortfahren, controller->txtFortfahren) =
        terms.AddButtonWithLabel(*content, "btnFortfahren", "txtFortfahren", "Fortfahren");
    accept->OnValueChanged().Add([controller](bool value) { controller->AcceptOnValueChanged(value); });
    // Continue starts as the toggle does: off.
    controller->AcceptOnValueChanged(accept->IsOn());
    // Holds the address of the caller's region controller, which must live as long as the button.
    OnClick(controller->btnFortfahren, [nav, controller, region = &region] {
        controller->BtnFortfahrenClicked();
        region->FillIfEmpty();
        // The banner area comes in with the main screen, whichever way the user gets there.
        nav->adController->SetVisible();
        nav->adController->UpdateState(ToInt(ScreenNumber::RegionAuswaehlen));
    });
    OnClick(terms.Add<Button>(*content, "btnAbbrechen"), [controller] { controller->BtnAbbrechenClicked(); });
}

// The region whose advertisers the app shows.
RegionAuswaehlenController& BuildRegionAuswaehlen(ScreenContext& context) {
    const auto& nav = context.nav;
    auto& chooser = context.PanelOf(ScreenNumber::RegionAuswaehlen);
    auto* controller = context.AddController<RegionAuswaehlenController>(context.platform, context.settings);
    auto* content = chooser.Add<Node>("transformPnlRegionAuswaehlen");
    // The list gets no regions here: Continue on the terms page and the menu entry call
    // FillIfEmpty on the way to this page.
    controller->dropDownRegionen = chooser.Add<DropDown>(*content, "dropDownRegionen");
    controller->dropDownRegionen->OnValueChanged().Add(
        [controller](int value) { controller->RegionOnValueChanged(value); });
    controller->txtSpeicherFehler = chooser.Add<TextLabel>(*content, "txtSpeicherFehler");
    // The main screen follows only a successful save; otherwise the user stays here, where
    // txtSpeicherFehler is.
    OnClick(chooser.Add<Button>(*content, "btnSpeichern"), [nav, controller] {
        if (controller->BtnSpeichernClicked())
            nav->Go(ScreenNumber::RegionAuswaehlen, ScreenNumber::Main);
    });
    // Handed out so that the terms page and the menu can fill the list.
    return *controller;
}
