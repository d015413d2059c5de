/*
 * Builds the emergency SMS page with its two ways in, and the button that sends the location from
 * the relative's details. Both ways in share one function that hands the wanted help to the
 * controller, changes the screen and notes the origin for the back key. The menu entry is hung on
 * the panel that BuildMenu stores in the ad controller, so the menu has to be built first. Both
 * controllers work on the StandortController passed in by the caller.
 */
#include "ads/AdController.h"
#include "screen/ScreenAreas.h"
#include "sms/NotrufSmsController.h"
#include "sms/StandortSendenController.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// The help a Notrufe details page stands for: "Rettung 144" for the Rettung; the Euronotruf for none.
std::vector<std::string> HilfeVon(const std::string& notrufName) {
    // Takes the first word: "Rettung 144" gives "Rettung". In a name without a space, find returns
    // npos and substr keeps the whole name.
    const auto dienst = notrufName.substr(0, notrufName.find(' '));
    for (const auto* hilfe : NotrufSmsText::Hilfen)
        if (dienst == hilfe)
            return {dienst};
    // The comparison is exact, so a first word that is not in Hilfen ends here with an empty list.
    return {};
}

} // namespace

// The emergency SMS: its page, the secondary button under "Anrufen" on the Notrufe details, and its
// entry in the main screen's menu. The back key returns to the page it came from.
void BuildNotrufSms(ScreenContext& context, StandortController& standort, const TextLabel& notrufName) {
    const auto& nav = context.nav;
    auto& sms = context.PanelOf(ScreenNumber::NotrufSms);
    auto* controller = context.AddController<NotrufSmsController>(context.platform, standort);
    auto* content = sms.Add<Node>("transformPnlNotrufSms");
    sms.Add<TextLabel>(*content, "txtDienst",
                       "Die SMS geht an " + std::string(NotrufSmsText::NummerGeschrieben) +
                           ", den Notruf der Polizei für gehörlose Menschen und für alle, die nicht sprechen "
                           "können. Die Leitstelle schickt Hilfe und antwortet per SMS.");
    controller->togGehoerlos = sms.Add<Toggle>(*content, "togGehoerlos", true);
    controller->togKannNichtSprechen = sms.Add<Toggle>(*content, "togKannNichtSprechen", false);
    // The toggles are pushed in the order of Hilfen, so a toggle's index in togHilfen is also the
    // index of its help.
    for (const auto* hilfe : NotrufSmsText::Hilfen)
        controller->togHilfen.push_back(sms.Add<Toggle>(*content, "tog" + std::string(hilfe), false));
    controller->dropDownEreignis = sms.Add<DropDown>(*content, "dropDownEreignis");
    controller->txtEreignis = sms.Add<TextInput>(*content, "txtEreignis");
    controller->togZuHause = sms.Add<Toggle>(*content, "togZuHause", false);
    controller->txtAdresse = sms.Add<TextLabel>(*content, "txtAdresse");
    controller->txtOrt = sms.Add<TextInput>(*content, "txtOrt");
    controller->txtOrtHinweis = sms.Add<TextLabel>(*content, "txtOrtHinweis");
    controller->txtNachricht = sms.Add<TextLabel>(*content, "txtNachricht");
    controller->txtLaenge = sms.Add<TextLabel>(*content, "txtLaenge");
    OnClick(sms.AddButtonWithLabel(sms.panel(), "btnSmsSenden", "txtSmsSenden",
                                   "SMS senden an " + std::string(NotrufSmsText::NummerGeschrieben))
                .first,
            [controller] { controller->BtnSmsSendenClicked(); });

    // Captures copies of nav and controller, and is itself copied into both click handlers,
    // because they run long after this function has returned.
    const auto open = [nav, controller](ScreenNumber from, std::vector<std::string> hilfen) {
        controller->Oeffnen(hilfen);
        nav->Go(from, ScreenNumber::NotrufSms);
        nav->adController->notrufSmsZurueck = from;
    };
    auto& details = context.PanelOf(ScreenNumber::NotrufeDetails);
    // The name is read at the click, not now, so the help fits the Notruf then on the page. The
    // capture refers to the label itself, which therefore has to outlive this button.
    OnClick(details.Add<Button>("btnNotrufSms"),
            [open, &notrufName] { open(ScreenNumber::NotrufeDetails, HilfeVon(notrufName.Text())); });
    auto& main = context.PanelOf(ScreenNumber::Main);
    // Read once while building and dereferenced below: it must already be set.
    auto* menu = nav->adController->animatorPnlMenu;
    OnClick(main.Add<Button>(*menu, "btnNotrufSms"), [open, menu] {
        menu->Hide();
        open(ScreenNumber::Main, {});
    });
}

// "Standort senden" on the Angehöriger details, under the call and the card it reads.
void BuildStandortSenden(ScreenContext& context, StandortController& standort) {
    auto& details = context.PanelOf(ScreenNumber::AngehoerigerDetails);
    auto* controller = context.AddController<StandortSendenController>(context.platform, standort);
    // Fills both controller fields from the returned pair; the click binding below needs the
    // button.
    std::tie(controller->btnStandortSenden, controller->txtStandortSenden) =
        details.AddButtonWithLabel(details.panel(), "btnStandortSenden", "txtStandortSenden", "");
    OnClick(controller->btnStandortSenden, [controller] { controller->BtnStandortSendenClicked(); });
}
