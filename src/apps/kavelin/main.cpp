// kavelin: the app in its Qt Quick window on the real platform and the SQLite store, or driven from
// a scenario script (also offscreen).
#include "AppOptions.h"
#include "BackupJob.h"
#include "CardExport.h"
#include "WindowApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <iostream>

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
    WindowApp app(*options, DataFolder(*options));
    if (!app.Start())
        return 1;
    return app.Exec();
}
