#include "profile/SicherungController.h"
#include "screen/ScreenAreas.h"

// Backup and restore sit on the about panel: they cover every piece of the user's data, not only the
// data sheet, and the panel is reached from the menu like the factory reset.
void BuildSicherung(ScreenContext& context, const MainLists& lists, const ContactLists& contacts) {
    auto& ueber = context.PanelOf(ScreenNumber::Ueber);
    auto* controller =
        context.AddController<SicherungController>(context.platform, context.settings.backupFile);
    controller->app = context.nav->app;
    controller->angehoerigeContent = lists.angehoerigeContent;
    controller->sonstigeContent = lists.sonstigeContent;
    controller->txtKeineAngehoerigen = lists.txtKeineAngehoerigen;
    controller->txtKeineSonstigen = lists.txtKeineSonstigen;
    controller->rueckgaengig = contacts.rueckgaengig;

    auto* content = ueber.Add<Node>("transformPnlSicherung");
    ueber.Add<TextLabel>(*content, "txtSicherungDatei", "Sicherungsdatei: " + controller->Ablage());
    OnClick(ueber.AddButtonWithLabel(*content, "btnSichern", "txtSichern", "Daten sichern").first,
            [controller] { controller->BtnSichernClicked(); });
    OnClick(
        ueber.AddButtonWithLabel(*content, "btnEinspielen", "txtEinspielen", "Sicherung einspielen").first,
        [controller] { controller->BtnEinspielenClicked(); });
    controller->txtSicherungErgebnis = ueber.Add<TextLabel>(*content, "txtSicherungErgebnis");
}
