/*
 * Drives backup and restore from two buttons and two flags: isBusy_ blocks both buttons while
 * background work runs, and isEinspielenAsked_ remembers that a check succeeded and the next tap
 * may restore. The export runs directly in the tap handler, while check and restore are coroutines
 * that wait on StartWork and call EndWork as soon as they resume. After a successful restore the
 * screens are filled again from the store.
 */
#include "profile/SicherungController.h"

#include "events/EventController.h"
#include "storage/BackupFile.h"
#include "storage/StorageController.h"

#include <optional>
#include <utility>

namespace {

// Ends the refusal of changes with the restore, also when the screen goes while it runs.
struct RestoreRunning {
    RestoreRunning() = default;
    // Not copyable, so one guard stands for one restore.
    RestoreRunning(const RestoreRunning&) = delete;
    RestoreRunning& operator=(const RestoreRunning&) = delete;
    ~RestoreRunning() { StorageController::EndRestore(); }
};

} // namespace

void SicherungController::BtnSichernClicked() {
    if (isBusy_)
        return;
    isEinspielenAsked_ = false;
    const auto fault = BackupFile::Export(backupFile_);
    txtSicherungErgebnis->SetText(fault ? *fault : "Gesichert: " + Ablage());
}

std::string SicherungController::Ablage() const {
    return backupFile_.filename().string() + " im Ordner " + backupFile_.parent_path().filename().string();
}

void SicherungController::BtnEinspielenClicked() {
    if (isBusy_)
        return;
    if (!isEinspielenAsked_) {
        tasks_.Start(Pruefen());
        return;
    }
    isEinspielenAsked_ = false;
    // Before the restore's start, which gives a new store its first region.
    auto regionBefore = StorageController::LoadRegion();
    // The confirmation is already used up here, so after a refusal the next tap starts with a new
    // check.
    if (!StorageController::BeginRestore())
        return;
    tasks_.Start(Einspielen(std::move(regionBefore)));
}

RequestTask SicherungController::Pruefen() {
    const auto fault = co_await StartWork(WirdGeprueft, &BackupFile::Check);
    EndWork();
    // A failed check leaves the flag false, so the next tap checks again instead of restoring.
    isEinspielenAsked_ = !fault;
    txtSicherungErgebnis->SetText(
        fault ? *fault
              : "Die Sicherung ersetzt alle Kontakte und das Datenblatt. Zum Einspielen nochmals tippen.");
}

// Takes the region by value, so it lives in the coroutine's frame across the wait.
RequestTask SicherungController::Einspielen(std::optional<Region> regionBefore) {
    const RestoreRunning running;
    const auto fault = co_await StartWork(WirdEingespielt, &BackupFile::Restore);
    EndWork();
    // Lifts the refusal before the screens are refilled. The destructor of `running` calls it
    // again at the end, so EndRestore has to bear a repeated call.
    StorageController::EndRestore();
    if (fault) {
        txtSicherungErgebnis->SetText(*fault);
        co_return;
    }
    txtSicherungErgebnis->SetText("Sicherung eingespielt: " + Ablage());
    rueckgaengig->Ausblenden();
    ShowRestoredData();
    const auto regionAfter = StorageController::LoadRegion();
    // Compares Ids only; a region absent both before and after counts as unchanged.
    if ((regionBefore ? regionBefore->Id : "") != (regionAfter ? regionAfter->Id : ""))
        EventController::FireRegionUpdated();
}

std::shared_ptr<AsyncOperation<std::optional<std::string>>>
SicherungController::StartWork(std::string_view progress, BackupWork work) {
    isBusy_ = true;
    platform_.timers.schedule(this, "ZeigeFortschritt", FortschrittNachSekunden,
                              [this, progress] { txtSicherungErgebnis->SetText(std::string(progress)); });
    // The work gets its own copy of the path and does not capture the controller.
    return platform_.background.Run<std::optional<std::string>>(
        [&store = std::as_const(platform_.store), file = backupFile_, work] { return work(store, file); });
}

void SicherungController::EndWork() {
    // Work done within 0.3 seconds thus never shows its progress text, and a late one cannot
    // overwrite the result.
    platform_.timers.cancelScheduled(this, "ZeigeFortschritt");
    isBusy_ = false;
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
