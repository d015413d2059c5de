/*
 * Shows one contact's name and number, calls the number, and deletes the contact from the store
 * and from the list on the screen. The contact arrives by an event, so `activate` must have
 * subscribed before one can be shown. The handler keeps a copy, and that copy is what Loeschen
 * deletes.
 */
#include "contacts/AngehoerigeDetailsController.h"

#include "contacts/ContactEntries.h"
#include "events/EventController.h"
#include "storage/StorageController.h"

void AngehoerigeDetailsController::activate() {
    EventController::ShowAngehehoerigeDetails.Subscribe(ShowAngehoerigeDetailsEventHandler(
        this, &AngehoerigeDetailsController::EventController_ShowAngehehoerigeDetails));
}

void AngehoerigeDetailsController::EventController_ShowAngehehoerigeDetails(
    const AngehoerigerKontakt& shown) {
    angehoeriger = shown;
    txtName->SetText(angehoeriger->Name);
    txtSpeicherFehler->SetText("");
    txtTelefonnummer->SetText(angehoeriger->Telefonnummer);
}

void AngehoerigeDetailsController::Anrufen() {
    platform_.urlOpener.OpenUrl("tel://" + txtTelefonnummer->Text());
}

std::optional<std::size_t> AngehoerigeDetailsController::Loeschen() {
    if (!angehoeriger)
        return std::nullopt;
    // Loaded before the delete, as the record's place can only be found while it is still in the
    // list.
    const auto before = StorageController::LoadAngehoerige();
    // An entry the store could not delete stays in the list, as it stays on the disk.
    if (!StorageController::DeleteAngehoeriger(*angehoeriger))
        return std::nullopt;
    ContactEntries::DestroyNamed(*angehoerigeContent, angehoeriger->Name);
    const auto remaining = StorageController::LoadAngehoerige();
    // A list that could not be loaded is treated like an empty one.
    if (!remaining || remaining->empty())
        txtKeineAngehoerigen->SetActive(true);
    // Without the earlier list the place is unknown, but the record is gone. The answer is then 0,
    // because none would mean that nothing was deleted.
    return before ? ContactEntries::PlaceOf(*before, angehoeriger->Name) : 0;
}
