#pragma once

#include "contacts/LoeschenRueckgaengigController.h"
#include "platform/AsyncOperation.h"
#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Node.h"
#include "platform/widgets/Widgets.h"
#include "records/Region.h"
#include "shell/AppController.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Backup and restore of every piece of the user's data, to and from one file at a fixed place that
// the panel names. Restoring takes two taps: the first checks the file and says what it would do or
// what is wrong, the second replaces the data; a tap on Sichern in between asks again. The result is a quiet
// line on the panel.
// The check and the restore run away from the UI thread, each on a connection of its own to the store;
// the restore's commits the new data whole. The window keeps drawing, the panel says what runs once it
// takes longer than a moment, and changes of the user's data on other screens are refused while the
// restore runs (StorageController).
class SicherungController : public Controller {
public:
    // What the panel says of a check or a restore that runs longer than FortschrittNachSekunden.
    static constexpr std::string_view WirdGeprueft = "Sicherung wird geprüft …";
    static constexpr std::string_view WirdEingespielt = "Sicherung wird eingespielt …";
    static constexpr double FortschrittNachSekunden = 0.3;

    SicherungController(Platform& platform, std::filesystem::path backupFile)
        : platform_(platform)
        , backupFile_(std::move(backupFile)) {}
    ~SicherungController() override { platform_.timers.cancelAll(this); }

    // Both do nothing while a check or a restore runs.
    void BtnSichernClicked();
    // Once the data is replaced, every screen shows the restored data.
    void BtnEinspielenClicked();
    // Where the file lies, as the panel names it: "Kavelin-Sicherung.txt im Ordner Documents".
    std::string Ablage() const;

    AppController* app = nullptr;
    Node* angehoerigeContent = nullptr;
    Node* sonstigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;
    TextLabel* txtKeineSonstigen = nullptr;
    TextLabel* txtSicherungErgebnis = nullptr;
    // A delete still offered for undo is not brought back into the restored data.
    LoeschenRueckgaengigController* rueckgaengig = nullptr;

private:
    RequestTask Pruefen();
    RequestTask Einspielen(std::optional<Region> regionBefore);
    // BackupFile::Check or BackupFile::Restore.
    using BackupWork = std::optional<std::string> (*)(const KeyValueStore&, const std::filesystem::path&);
    // Runs `work` on the backup file away from the UI thread. The buttons wait while it runs; after a
    // moment the panel shows `progress`.
    std::shared_ptr<AsyncOperation<std::optional<std::string>>> StartWork(std::string_view progress,
                                                                          BackupWork work);
    void EndWork();
    void ShowRestoredData();

    Platform& platform_;
    std::filesystem::path backupFile_;
    bool isEinspielenAsked_ = false;
    bool isBusy_ = false;
    TaskScope tasks_{platform_.tasks};
};
