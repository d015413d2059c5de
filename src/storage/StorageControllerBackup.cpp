/*
 * Passes the backup text to and from Backup and BackupRestore, with the restore flag up while
 * ImportBackup replaces the data.
 */
#include "storage/Backup.h"
#include "storage/BackupRestore.h"
#include "storage/StorageController.h"

std::optional<std::string> StorageController::CheckBackup(std::string_view text) {
    return BackupRestore::Check(Store(), text);
}

std::string StorageController::ExportBackup() {
    return Backup::Write(Store());
}

std::optional<std::string> StorageController::ImportBackup(std::string_view text) {
    if (!BeginRestore())
        return "Eine Sicherung wird gerade eingespielt.";
    auto fault = BackupRestore::Replace(Store(), text);
    // Lowered after a fault too, or later changes would stay refused.
    EndRestore();
    return fault;
}
