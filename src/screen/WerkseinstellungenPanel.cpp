/*
 * Builds the reset question and wires its two answers. The controller gets the lists, the
 * empty-list label, the undo and the adder from the builders that made them, so those areas must
 * be built first. A confirmed reset runs in a fixed order: the controller resets, practice mode
 * goes off, the two events fire, and the main Panel comes up. Cancelling only clears the error
 * label and goes back.
 */
#include "contacts/WerkseinstellungenController.h"
#include "events/EventController.h"
#include "practice/Uebungsmodus.h"
#include "screen/ScreenAreas.h"
#include "screen/WerkseinstellungenText.h"
#include "shell/AppController.h"

// The factory reset: the panel is its question, what goes and what stays, and the two answers.
void BuildWerkseinstellungen(ScreenContext& context, const MainLists& lists, const ContactLists& contacts,
                             Uebungsmodus& uebung) {
    const auto& nav = context.nav;
    auto& reset = context.PanelOf(ScreenNumber::Werkseinstellungen);
    auto* controller = context.AddController<WerkseinstellungenController>(context.platform);
    controller->sonstigerHinzufuegenController = contacts.sonstigeAdder;
    controller->angehoerigeContent = lists.angehoerigeContent;
    controller->sonstigeContent = lists.sonstigeContent;
    controller->txtKeineAngehoerigen = lists.txtKeineAngehoerigen;
    controller->rueckgaengig = contacts.rueckgaengig;

    auto* content = reset.Add<Node>("transformPnlWerkseinstellungen");
    reset.Add<TextLabel>(*content, "txtWerkseinstellungen", std::string(WerkseinstellungenText));
    controller->txtSpeicherFehler = reset.Add<TextLabel>(*content, "txtSpeicherFehler");
    OnClick(reset.AddButtonWithLabel(*content, "btnZuruecksetzen", "txtZuruecksetzen", "Zurücksetzen").first,
            [nav, controller, &uebung] {
                // On false the rest of the handler is skipped: practice mode is not switched off,
                // neither event fires and Go is not called.
                if (!controller->BtnZuruecksetzenClicked())
                    return;
                uebung.Ausschalten();
                // The stored regions and advertisers are the built-in ones again: the region list
                // refills and the banners follow.
                EventController::FireDownloadRegionenFinished();
                EventController::FireDownloadInserentenFinished();
                nav->Go(ScreenNumber::Werkseinstellungen, ScreenNumber::Main);
            });
    OnClick(reset.AddButtonWithLabel(*content, "btnAbbrechen", "txtAbbrechen", "Abbrechen").first,
            [nav, controller] {
                // The label outlives the visit, so a message left in it would still be there the
                // next time the panel opens.
                controller->txtSpeicherFehler->SetText("");
                nav->Go(ScreenNumber::Werkseinstellungen, ScreenNumber::Main);
            });
}
