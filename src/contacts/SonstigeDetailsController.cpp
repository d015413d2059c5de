/*
 * Shows the record sent by ShowSonstigeDetails and lets the user call, browse or delete it. The
 * event handler copies the record into `sonstiger` and sets the buttons; Anrufen and Browse check
 * that button state before opening a URL. Loeschen deletes from the store first and from the
 * visible list after, and leaves `sonstiger` set.
 */
#include "contacts/SonstigeDetailsController.h"

#include "contacts/ContactEntries.h"
#include "contacts/ShortenedText.h"
#include "contacts/SonstigePictures.h"
#include "events/EventController.h"
#include "storage/StorageController.h"

namespace {

// Longer web addresses do not fit the label.
constexpr std::size_t MaxShownLength = 24;
// An address of 30 ASCII characters shows its first 22 and three dots; one of 24 is shown whole.
constexpr std::size_t ShortenedLength = 22;

void SetUsable(Button& button, bool usable, Color usableColor, Color notUsableColor) {
    button.SetInteractable(usable);
    button.SetImageColor(usable ? usableColor : notUsableColor);
}

} // namespace

void SonstigeDetailsController::activate() {
    EventController::ShowSonstigeDetails.Subscribe(ShowSonstigeDetailsEventHandler(
        this, &SonstigeDetailsController::EventController_ShowSonstigeDetails));
}

void SonstigeDetailsController::EventController_ShowSonstigeDetails(const SonstigerKontakt& shown) {
    sonstiger = shown;
    txtName->SetText(sonstiger->Name);
    txtSpeicherFehler->SetText("");
    const bool hasTelefonnummer = !sonstiger->Telefonnummer.empty();
    SetUsable(*btnAnrufen, hasTelefonnummer, AnrufenUsable, AnrufenNotUsable);
    SetUsable(*btnWeb, !hasTelefonnummer || !sonstiger->Webseite.empty(), WebUsable, WebNotUsable);
    // A phone number takes the label ahead of a web address. Only the label text is shortened;
    // Browse opens the full address.
    txtTelefonnummerOderWebseite->SetText(
        hasTelefonnummer ? sonstiger->Telefonnummer
                         : ShortenedText(sonstiger->Webseite, MaxShownLength, ShortenedLength));
    imgIcon->SetPicture(SonstigerPicture(*this, spriteSonstiger, sonstiger->Name));
}

void SonstigeDetailsController::Anrufen() {
    if (sonstiger && btnAnrufen->IsInteractable())
        platform_.urlOpener.OpenUrl("tel://" + sonstiger->Telefonnummer);
}

void SonstigeDetailsController::Browse() {
    if (sonstiger && btnWeb->IsInteractable())
        platform_.urlOpener.OpenUrl(sonstiger->Webseite);
}

std::optional<std::size_t> SonstigeDetailsController::Loeschen() {
    if (!sonstiger)
        return std::nullopt;
    // Loaded before the delete, because the record's place can no longer be found afterwards.
    // Deleting the second of three records returns 1.
    const auto before = StorageController::LoadSonstige();
    // An entry the store could not delete stays in the list, as it stays on the disk.
    if (!StorageController::DeleteSonstiger(*sonstiger))
        return std::nullopt;
    ContactEntries::DestroyNamed(*sonstigerContent, sonstiger->Name);
    const auto remaining = StorageController::LoadSonstige();
    if (!remaining || remaining->empty())
        txtKeineSonstigen->SetActive(true);
    // When the list could not be loaded beforehand, the place falls back to 0, the front.
    return before ? ContactEntries::PlaceOf(*before, sonstiger->Name) : 0;
}
