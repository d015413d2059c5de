/*
 * Fills two Panels that must already be in the context: the about panel gets its labels and link
 * buttons under one nested content node, and the privacy policy Panel gets its text. The
 * controller is made before the widgets, because it supplies one link's text and handles both web
 * link clicks. The button that stays inside the app goes through Navigation instead.
 */
#include "contacts/UeberController.h"
#include "screen/DatenschutzrichtlinieText.h"
#include "screen/ScreenAreas.h"
#include "screen/UeberText.h"

// The about panel: name, version, maker, the two links into the web site and the licences; and the
// privacy policy it leads to.
void BuildUeber(ScreenContext& context) {
    const auto& nav = context.nav;
    auto& ueber = context.PanelOf(ScreenNumber::Ueber);
    auto* controller = context.AddController<UeberController>(context.platform, context.settings);
    // The calls nest from the inside out: transformPnlUeberMainContent holds transformPnlUeber,
    // which holds transformPnlSvUeber.
    auto* content = ueber.Add<Node>(
        *ueber.Add<Node>(*ueber.Add<Node>("transformPnlUeberMainContent"), "transformPnlUeber"),
        "transformPnlSvUeber");
    ueber.Add<TextLabel>(*content, "txtProduktname", std::string(UeberProduktname));
    // Adjacent literals join at compile time, so KAVELIN_VERSION must expand to a string literal.
    ueber.Add<TextLabel>(*content, "txtVersion", "Version " KAVELIN_VERSION);
    ueber.Add<TextLabel>(*content, "txtHersteller", std::string(UeberHersteller));
    OnClick(
        ueber.AddButtonWithLabel(*content, "btnKavelinURL", "txtKavelinURL", context.settings.productWebsite)
            .first,
        [controller] { controller->KavelinURLClicked(); });
    OnClick(ueber
                .AddButtonWithLabel(*content, "btnDatenschutzrichtlinieURL", "txtDatenschutzrichtlinieURL",
                                    controller->DatenschutzrichtlinieURL())
                .first,
            [controller] { controller->DatenschutzrichtlinieURLClicked(); });
    // The capture copies the shared pointer, so Navigation lives at least as long as this binding.
    OnClick(ueber.Add<Button>(*content, "btnDatenschutzrichtlinie"),
            [nav] { nav->Go(ScreenNumber::Ueber, ScreenNumber::Datenschutzrichtlinie); });
    ueber.Add<TextLabel>(*content, "txtLizenzen", std::string(UeberLizenzen));

    auto& privacy = context.PanelOf(ScreenNumber::Datenschutzrichtlinie);
    privacy.Add<TextLabel>(*privacy.Add<Node>(*privacy.Add<Node>("transformSvDatenschutzrichtlinie"),
                                              "transformPnlDatenschutzrichtlinieMainContent"),
                           "txtDatenschutzrichtlinie", std::string(DatenschutzrichtlinieText));
}
