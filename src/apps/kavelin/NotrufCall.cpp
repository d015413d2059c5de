/*
 * Looks numbers up in the list StorageController loads and carries out a call: the dialler gets
 * its URL first, then the widget tree is driven by Hide, Show and Click until the service's entry
 * has been pressed. Widgets are found by path and by label text, so these strings must match the
 * screen; a step whose widget is not found is skipped.
 */
#include "NotrufCall.h"

#include "ads/ScreenTable.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "storage/StorageController.h"

namespace {

Panel* PanelNamed(const Screen& screen, std::string_view id) {
    return dynamic_cast<Panel*>(screen.Find(id));
}

// Accepts the null that PanelNamed returns for a missing id or a widget that is no Panel, and
// takes it as not shown. A state other than "Hidden" counts as shown.
bool IsShown(const Panel* panel) {
    return panel && panel->State() != "Hidden";
}

// The fixed entry of the Notrufe list labelled with the service's name.
Button* NotrufEntry(const Screen& screen, const NotrufKontakt& notruf) {
    const auto* list = screen.Find("Main/transformNotrufeContent");
    if (!list)
        return nullptr;
    for (auto* child : list->Children()) {
        // Children that are no buttons or carry no label are passed over; the first label equal to
        // the name wins.
        auto* entry = dynamic_cast<Button*>(child);
        const auto* label = entry ? ListEntryLabel(*entry) : nullptr;
        if (label && label->Text() == notruf.Name)
            return entry;
    }
    return nullptr;
}

void BringMainScreenToFront(const Screen& screen) {
    for (const auto& row : ScreenTable)
        if (row.number != ScreenNumber::Main)
            if (auto* panel = PanelNamed(screen, row.panelName); IsShown(panel))
                panel->Hide();
    if (auto* menu = PanelNamed(screen, "Main/animatorPnlMenu"); IsShown(menu))
        menu->Hide();
    if (auto* main = PanelNamed(screen, "Main"); main && !IsShown(main))
        main->Show();
    // Back from the details then shows the emergency numbers.
    if (auto* notrufe = dynamic_cast<Button*>(screen.Find("Main/btnNotrufe")))
        notrufe->Click();
}

} // namespace

// Compares the whole text: "144" followed by a space does not match "144". The result is a copy,
// independent of the loaded list.
std::optional<NotrufKontakt> NotrufOfNumber(std::string_view number) {
    for (auto& notruf : StorageController::LoadNotrufe())
        if (notruf.Telefonnummer == number)
            return notruf;
    return std::nullopt;
}

std::string NotCallableReason(std::string_view number) {
    std::string numbers;
    // The separator goes before every number but the first: "133" and "144" become "133, 144".
    for (const auto& notruf : StorageController::LoadNotrufe())
        numbers += (numbers.empty() ? "" : ", ") + notruf.Telefonnummer;
    return "kavelin: --call takes only the emergency numbers of the Notrufe list (" + numbers + "), not \"" +
           std::string(number) + "\"";
}

void CallNotruf(Screen& screen, UrlOpener& opener, const NotrufKontakt& notruf) {
    opener.OpenUrl("tel://" + notruf.Telefonnummer);
    if (IsShown(PanelNamed(screen, "Nutzungsbedingungen")) || IsShown(PanelNamed(screen, "RegionAuswaehlen")))
        return;
    BringMainScreenToFront(screen);
    // Looked up by the service's name, not its number. Without a matching entry the main screen
    // simply stays in front.
    if (auto* entry = NotrufEntry(screen, notruf))
        entry->Click();
}
