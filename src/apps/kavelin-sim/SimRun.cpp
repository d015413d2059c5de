/*
 * Carries out one simulator run: the card's text, a backup job, the widget ids, or the started app
 * with an optional script and list printing. When options are given together, the card comes
 * first, then the backup, then the ids. Each path builds a platform and a store as locals and
 * configures the static StorageController with them, so each calls Reset before it returns.
 */
#include "apps/kavelin-sim/SimRun.h"

#include "apps/kavelin-sim/ContentResponder.h"
#include "apps/kavelin-sim/StoredLists.h"
#include "apps/kavelin-sim/WidgetIds.h"
#include "automation/ScenarioFile.h"
#include "automation/SimScenarioHost.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "profile/Notfallkarte.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/BackupFile.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <optional>

namespace {

// Exports to the simulated card printer, then reads the text back from the last card the printer
// recorded.
int ExportCard(const SimOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
               std::ostream& errors) {
    const auto storeFile = dataFolder / "kavelin.sqlite";
    // Checked before anything is opened, so a mistyped folder ends with a message and exit code 1.
    if (!std::filesystem::is_regular_file(storeFile)) {
        errors << "kavelin-sim: no stored data in " << dataFolder.string() << "\n";
        return 1;
    }
    SimPlatform platform(dataFolder / "data");
    SqliteKeyValueStore store(storeFile.string(), platform.log);
    StorageController::Configure(store, platform.dataDirectory, LoadAppSettings(dataFolder, platform.log));
    // The language is dereferenced unchecked: ParseSimOptions has refused a code that
    // SpracheOfCode does not know, and options built in another way must keep to that.
    const auto error =
        ExportNotfallkarte(platform.cardPrinter, options.exportCard->string(), *SpracheOfCode(options.lang));
    StorageController::Reset();
    if (error) {
        errors << "kavelin-sim: " << *error << "\n";
        return 1;
    }
    out << platform.cardPrinter.PrintedCards().back().card.qrText << "\n";
    return 0;
}

} // namespace

int RunSimulation(const SimOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                  std::ostream& errors) {
    if (options.exportCard)
        return ExportCard(options, dataFolder, out, errors);
    SimPlatform platform(dataFolder / "data");
    if (options.offline)
        platform.reachability.Set(Reachability::NotReachable);
    if (options.today)
        platform.calendar.SetFirstDay(*options.today);
    auto settings = LoadAppSettings(dataFolder, platform.log);
    // Overrides the loaded setting, so that the backup file lies in the data folder of this run.
    settings.backupFile = dataFolder / "Kavelin-Sicherung.txt";
    platform.http.SetTimeout(settings.requestTimeoutSeconds);
    platform.http.SetDeadline(settings.requestDeadlineSeconds);
    platform.http.SetMaxResponseBytes(settings.maxResponseBytes);
    if (options.osDescription)
        platform.operatingSystem.SetDescription(*options.osDescription);
    // The in-process server knows the same credentials as the app, as a configured server would.
    std::optional<ContentHandler> content;
    // The handler is declared outside this block because the responder works on it by reference
    // for the rest of the run.
    if (options.content) {
        content.emplace(*options.content, ServerCredentials{settings.uploadCredentials.username,
                                                            settings.uploadCredentials.password});
        platform.http.SetResponder(ContentResponder(*content, settings.contentServerBaseUrl));
    }

    SqliteKeyValueStore store((dataFolder / "kavelin.sqlite").string(), platform.log);
    // The calendar goes in by address, already set to the --today date if there was one.
    StorageController::Configure(store, platform.dataDirectory, settings, &platform.calendar);
    // Works on the store alone, before a screen exists. With both options given, the export runs
    // and the import is left out.
    if (options.exportBackup || options.importBackup) {
        const auto fault = options.exportBackup ? BackupFile::Export(*options.exportBackup)
                                                : BackupFile::Import(*options.importBackup);
        StorageController::Reset();
        if (fault)
            errors << "kavelin-sim: " << *fault << "\n";
        return fault ? 1 : 0;
    }
    // Committed with the start's first writes, as a part of the stored state the start finds.
    if (options.termsAccepted)
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
    auto view = platform.Bind(store);
    const auto screen = BuildMainScreen(view, settings);

    int exitCode = 0;
    // The ids need only a built screen, so it is not started, and neither a script nor the lists
    // follow.
    if (options.listIds) {
        PrintWidgetIds(*screen, out);
    } else {
        screen->Start();
        SimScenarioHost host(*screen, platform, store, out);
        // One frame runs between Start and AfterFirstFrame, and the script begins only after both.
        host.RunFrame();
        screen->AfterFirstFrame();
        if (options.script)
            exitCode = RunScenarioFile(host, *options.script, errors);
        // Printed after the script, failed or not, so the lists show what it left behind; the exit
        // code stays the script's.
        if (options.printLists)
            PrintStoredLists(out);
        store.Flush();
    }
    StorageController::Reset();
    return exitCode;
}
