#include "profile/SicherungController.h"

#include "events/EventController.h"
#include "storage/BackupFile.h"
#include "storage/StorageController.h"

void SicherungController::BtnSichernClicked() {
    isEinspielenAsked_ = false;
    const auto fault = BackupFile::Export(backupFile_);
    txtSicherungErgebnis->SetText(fault ? *fault : "Gesichert: " + Ablage());
}

std::string SicherungController::Ablage() const {
    return backupFile_.filename().string() + " im Ordner " + backupFile_.parent_path().filename().string();
}

void SicherungController::BtnEinspielenClicked() {
    if (!isEinspielenAsked_) {
        const auto fault = BackupFile::Check(backupFile_);
        isEinspielenAsked_ = !fault;
        txtSicherungErgebnis->SetText(
            fault
                ? *fault
                : "Die Sicherung ersetzt alle Kontakte und das Datenblatt. Zum Einspielen nochmals tippen.");
        return;
    }
    isEinspielenAsked_ = false;
    const auto regionBefore = StorageController::LoadRegion();
    if (const auto fault = BackupFile::Import(backupFile_)) {
        txtSicherungErgebnis->SetText(*fault);
        return;
    }
    txtSicherungErgebnis->SetText("Sicherung eingespielt: " + Ablage());
    rueckgaengig->Ausblenden();
    ShowRestoredData();
    const auto regionAfter = StorageController::LoadRegion();
    if ((regionBefore ? regionBefore->Id : "") != (regionAfter ? regionAfter->Id : ""))
        EventController::FireRegionUpdated();
}

// As at start-up: both contact lists from the store, then the data sheet and its lists.
void SicherungController::ShowRestoredData() {
    angehoerigeContent->DestroyChildren();
    txtKeineAngehoerigen->SetActive(true);
    sonstigeContent->DestroyChildren();
    txtKeineSonstigen->SetActive(true);
    app->LoadAngehoerige();
    app->LoadSonstige();
    app->LoadProfil();
}
