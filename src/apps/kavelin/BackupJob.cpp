/*
 * Runs one export or import of the user data without a window and turns a fault into a message and
 * exit code 1. StorageController is static, so it is reset while the store and data directory it
 * was configured with still exist.
 */
#include "BackupJob.h"

#include "platform/files/FolderDataDirectory.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtSingleInstance.h"
#include "platform/qt/QtTaskRunner.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/BackupFile.h"
#include "storage/StorageController.h"

#include <QLockFile>

int RunBackupJob(const AppOptions& options, const std::filesystem::path& dataFolder, std::ostream& errors) {
    // An import replaces the store: never under a window that works on it. The lock also keeps a window
    // from starting on the folder until the import is done.
    QLockFile lock(QString::fromStdString(QtSingleInstance::LockFileOf(dataFolder).string()));
    // Zero switches off the age limit, so a lock held for hours by a running window does not count
    // as stale.
    lock.setStaleLockTime(0);
    // An export stops at the first condition and takes no lock. tryLock(0) does not wait.
    if (options.importBackup && !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        errors << "kavelin: Kavelin läuft mit diesem Datenordner: die Sicherung wird erst nach dem Beenden "
                  "eingespielt.\n";
        return 1;
    }
    QtLog log;
    QtTaskRunner tasks;
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder / "data", ignored);
    FolderDataDirectory dataDirectory(tasks, dataFolder / "data");
    const auto settings = LoadAppSettings(dataFolder, log);
    SqliteKeyValueStore store((dataFolder / "kavelin.sqlite").string(), log);
    StorageController::Configure(store, dataDirectory, settings);
    // One of the two files must be given: without an export, the import's is dereferenced
    // unchecked.
    const auto fault = options.exportBackup ? BackupFile::Export(*options.exportBackup)
                                            : BackupFile::Import(*options.importBackup);
    StorageController::Reset();
    if (fault)
        errors << "kavelin: " << *fault << "\n";
    return fault ? 1 : 0;
}
