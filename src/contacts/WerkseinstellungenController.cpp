#include "contacts/WerkseinstellungenController.h"

#include "contacts/SaveButtonState.h"
#include "events/EventController.h"
#include "storage/EnglischeAnsicht.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

bool WerkseinstellungenController::BtnZuruecksetzenClicked() {
    // A restore under way would write its data over the reset, or the reset wait for it.
    if (StorageController::IsRestoring()) {
        SaveButtonState::ShowSaveResult(*txtSpeicherFehler, false);
        return false;
    }
    // The store first, as one unit, then the screen: a reset the disk does not take leaves both as
    // they were.
    StorageController::BeginUnit();
    const auto region = StorageController::LoadRegion();
    const bool isEnglisch = EnglischeAnsicht::IsStored(platform_.store);
    StorageController::ResetAll();
    StorageController::SetupFirstStartIfNeccessary();
    platform_.store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
    // The user's region stays chosen, also one from the content server's list that the built-in list
    // lacks: the next start with a connection brings that list back.
    if (region)
        StorageController::SetRegion(region->Id);
    // So does the profile's view language, which the switch on the view still shows.
    if (isEnglisch)
        EnglischeAnsicht::Store(platform_.store, true);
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
