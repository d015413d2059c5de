// kavelin: the app in its Qt Quick window on the real platform and the SQLite store, or driven from
// a scenario script (also offscreen).
#include "AppOptions.h"
#include "BackupJob.h"
#include "CardExport.h"
#include "DesktopActivation.h"
#include "NotrufCall.h"
#include "WindowApp.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtSingleInstance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

std::filesystem::path DataFolder(const AppOptions& options) {
    if (options.dataDirectory)
        return *options.dataDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseAppOptions(argc, argv);
    if (!options) {
        std::cerr << AppUsage;
        return 2;
    }
    if (options->call && !NotrufOfNumber(*options->call)) {
        std::cerr << NotCallableReason(*options->call) << "\n";
        return 2;
    }
    if (options->exportCard) {
        // The card needs fonts but no window.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        QGuiApplication::setApplicationName("kavelin");
        QGuiApplication::setOrganizationName("Kavelin");
        return ExportCard(*options, DataFolder(*options), std::cerr);
    }
    if (options->exportBackup || options->importBackup) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("kavelin");
        QCoreApplication::setOrganizationName("Kavelin");
        return RunBackupJob(*options, DataFolder(*options), std::cerr);
    }
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (const auto message = MissingDisplayMessage([](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        })) {
        std::cerr << *message << "\n";
        return 1;
    }
#endif
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavelin");
    QGuiApplication::setOrganizationName("Kavelin");
    // The shell matches the window to the launcher's entry, and its icon, by this name.
    QGuiApplication::setDesktopFileName("at.kavelin.Kavelin");
    // One process per data folder: a later start hands its request to the one holding it and ends.
    const auto dataFolder = DataFolder(*options);
    QtSingleInstance instance(dataFolder);
    switch (instance.Claim(EncodeStartRequest({options->call}))) {
    case QtSingleInstance::Outcome::HandedOver:
        std::cerr << "kavelin: already running on " << dataFolder.string() << ": handed the request over\n";
        return 0;
    case QtSingleInstance::Outcome::Failed:
        std::cerr << "kavelin: " << instance.Error() << "\n";
        return 1;
    case QtSingleInstance::Outcome::First:
        if (!instance.Error().empty())
            std::cerr << "kavelin: " << instance.Error() << "; later starts cannot hand over\n";
        break;
    }
    WindowApp app(*options, dataFolder);
    instance.SetOnRequest([&app](const std::string& line) { app.Perform(DecodeStartRequest(line)); });
    if (!app.Start())
        return 1;
    // The bus name is the user's, one for all folders: only the default folder's holder takes it, and
    // its lock makes that one process, so the desktop's launcher reaches the app it starts itself. On
    // another folder (`--data-dir`) the lock and socket are all there is.
    QtLog log;
    std::optional<DesktopActivation> activation;
    if (!options->dataDirectory) {
        activation.emplace(log, [&app](const StartRequest& request) { app.Perform(request); });
        if (!activation->Register())
            std::cerr << "kavelin: " << activation->Error()
                      << "; the desktop cannot activate it over D-Bus\n";
    }
    return app.Exec();
}
