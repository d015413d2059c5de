#include "contacts/WerkseinstellungenController.h"

#include "contacts/SaveButtonState.h"
#include "events/EventController.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <algorithm>

bool WerkseinstellungenController::BtnZuruecksetzenClicked() {
    // The store first, as one unit, then the screen: a reset the disk does not take leaves both as
    // they were.
    StorageController::BeginUnit();
    const auto region = StorageController::LoadRegion();
    StorageController::ResetAll();
    StorageController::SetupFirstStartIfNeccessary();
    platform_.store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
    // A region the new region list does not hold is never stored: the first-start region stays then.
    const auto regionen = StorageController::LoadRegionen();
    if (region && std::ranges::any_of(regionen, [&](const Region& r) { return r.Id == region->Id; }))
        StorageController::SetRegion(region->Id);
    const bool committed = StorageController::CommitUnit();
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, committed);
    if (!committed)
        return false;
    rueckgaengig->Ausblenden();
    DeleteAngehoerige();
    txtKeineAngehoerigen->SetActive(true);
    DeleteSonstige();
    DeleteProfile();
    LoadSonstige();
    return true;
}

void WerkseinstellungenController::DeleteAngehoerige() {
    angehoerigeContent->DestroyChildren();
}

void WerkseinstellungenController::DeleteSonstige() {
    sonstigeContent->DestroyChildren();
}

void WerkseinstellungenController::DeleteProfile() {
    Profil profil;
    for (const auto& field : ProfilFields)
        profil.*field.text = std::string(KeineAngabe);
    EventController::FireProfilUpdated(profil);
    EventController::FireAllergienUpdated();
    EventController::FireKrankheitenUpdated();
    EventController::FireMedikamenteUpdated();
}

void WerkseinstellungenController::LoadSonstige() {
    if (const auto sonstige = StorageController::LoadSonstige())
        for (const auto& sonstiger : *sonstige)
            sonstigerHinzufuegenController->AddNewSonstiger(sonstiger, true);
}
