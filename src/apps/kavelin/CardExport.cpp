/*
 * Builds only what a card needs on the stack: log, task runner, data directory, store and
 * settings. It configures StorageController with them for the length of one export, prints the
 * card and resets the controller. A missing store ends the run before anything is opened, and an
 * error from the export is passed on to `errors`.
 */
#include "CardExport.h"

#include "platform/files/FolderDataDirectory.h"
#include "platform/qt/QtCardPrinter.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtTaskRunner.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "profile/Notfallkarte.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

int ExportCard(const AppOptions& options, const std::filesystem::path& dataFolder, std::ostream& errors) {
    // Reading must not make a store where there was none.
    const auto storeFile = dataFolder / "kavelin.sqlite";
    if (!std::filesystem::is_regular_file(storeFile)) {
        errors << "kavelin: no stored data in " << dataFolder.string() << "\n";
        return 1;
    }
    QtLog log;
    QtTaskRunner tasks;
    FolderDataDirectory dataDirectory(tasks, dataFolder / "data");
    SqliteKeyValueStore store(storeFile.string(), log);
    const auto settings = LoadAppSettings(dataFolder, log);
    StorageController::Configure(store, dataDirectory, settings);
    QtCardPrinter printer(*options.exportCard);
    const auto error = ExportNotfallkarte(printer, *options.exportCard, options.lang);
    // Runs before the error is looked at, so both outcomes reset the controller while the store
    // and the directory it was configured with still exist.
    StorageController::Reset();
    if (error) {
        errors << "kavelin: " << *error << "\n";
        return 1;
    }
    return 0;
}
