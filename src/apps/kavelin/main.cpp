// kavelin: the app in its Qt Quick window on the real platform and the SQLite store, or driven from
// a scenario script (also offscreen).
#include "AppControls.h"
#include "AppOptions.h"
#include "QmlInput.h"
#include "QtScenarioHost.h"
#include "StartupProbe.h"
#include "automation/PlatformRecorders.h"
#include "automation/ScenarioFile.h"
#include "platform/Platform.h"
#include "platform/TimerService.h"
#include "platform/files/FolderDataDirectory.h"
#include "platform/qt/QtAppLifecycle.h"
#include "platform/qt/QtFrameClock.h"
#include "platform/qt/QtFrameDriver.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtInput.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtOperatingSystem.h"
#include "platform/qt/QtPictureCodec.h"
#include "platform/qt/QtRandom.h"
#include "platform/qt/QtReachability.h"
#include "platform/qt/QtTaskRunner.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/qt/bridge/NodePictureProvider.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

Q_IMPORT_QML_PLUGIN(Kavelin_UiPlugin)

namespace {

std::filesystem::path DataFolder(const AppOptions& options) {
    if (options.dataDirectory)
        return *options.dataDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

template <typename Interface>
Interface& Recorded(const AppOptions& options, Interface& recorder, Interface& real) {
    return options.script ? recorder : real;
}

// The whole app on the data folder: the store and the files as kavelin-sim keeps them, so both
// runners can start on the same folder.
int Run(const AppOptions& options, const std::filesystem::path& root) {
    std::error_code ignored;
    std::filesystem::create_directories(root / "data", ignored);
    QtLog log;
    auto settings = LoadAppSettings(root, log);
    if (options.serverUrl)
        settings.contentServerBaseUrl = *options.serverUrl;

    QtTaskRunner tasks;
    TimerService timers(tasks);
    QtHttpClient http(settings.requestTimeoutSeconds, settings.maxResponseBytes,
                      settings.requestDeadlineSeconds);
    // Sent once the first frame is on the screen: setting up TLS would delay it noticeably.
    http.Hold(std::chrono::seconds(1));
    QtReachability reachability;
    FolderDataDirectory dataDirectory(tasks, root / "data");
    SqliteKeyValueStore store((root / "kavelin.sqlite").string(), log);
    QtOperatingSystem operatingSystem;
    QtPictureCodec pictures;
    QtUrlOpener urlOpener(log);
    QtAppLifecycle lifecycle(store);
    QtRandom random;
    QtInput input;
    QtFrameClock frameClock;
    // A script's dump shows what the app logged, opened and requested; without a script nothing is kept.
    PlatformRecorders recorders{RecordingLog(log), RecordingUrlOpener(urlOpener),
                                RecordingAppLifecycle(lifecycle),
                                RecordingNetwork(http, reachability, tasks)};
    Platform platform{store,
                      Recorded<HttpClient>(options, recorders.network, http),
                      tasks,
                      timers,
                      dataDirectory,
                      Recorded<NetworkReachability>(options, recorders.network, reachability),
                      operatingSystem,
                      pictures,
                      Recorded<UrlOpener>(options, recorders.urlOpener, urlOpener),
                      Recorded<AppLifecycle>(options, recorders.lifecycle, lifecycle),
                      random,
                      Recorded<Log>(options, recorders.log, log),
                      input,
                      frameClock};

    StorageController::Configure(store, dataDirectory, settings);
    const auto screen = BuildMainScreen(platform, settings);
    // A frame runs only when input came; the driver listens to the input by itself.
    QtFrameDriver frames(frameClock, input, [&screen] { screen->Tick(); });
    WidgetBridge bridge(*screen);
    bridge.SetOnInput([&frames] { frames.RequestFrame(); });
    const AppControls controls{[&input](const Touch& touch) {
                                   switch (touch.phase) {
                                   case TouchPhase::Began:
                                       input.TouchBegan(touch.x, touch.y);
                                       break;
                                   case TouchPhase::Moved:
                                   case TouchPhase::Stationary:
                                       input.TouchMoved(touch.x, touch.y);
                                       break;
                                   case TouchPhase::Ended:
                                       input.TouchEnded(touch.x, touch.y);
                                       break;
                                   case TouchPhase::Canceled:
                                       input.TouchCanceled();
                                       break;
                                   }
                               },
                               [&input] { input.BackPressed(); }, [&frames] { frames.RunFrame(); }};
    QmlInput qmlInput(controls);

    screen->Start();
    frames.RunFrame();
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("bridge", &bridge);
    engine.rootContext()->setContextProperty("appInput", &qmlInput);
    engine.addImageProvider(NodePictureProvider::Name, new NodePictureProvider(bridge.Pictures()));
    engine.load(QUrl("qrc:/Kavelin/Ui/Main.qml"));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        log.Error("the main window could not be created");
        return 1;
    }
    lifecycle.SetWindow(window);
    // Queued: the frame's swap is done before the first request sets up TLS.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&http] { http.SendHeld(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (options.measureStartup)
        ProbeStartup(*window);

    int exitCode = 0;
    if (options.script) {
        QtScenarioHost host(*screen, store, dataDirectory, recorders, controls, *window);
        host.RunFrame();
        exitCode = RunScenarioFile(host, *options.script, std::cerr);
    } else {
        exitCode = QGuiApplication::exec();
    }
    store.Flush();
    StorageController::Reset();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseAppOptions(argc, argv);
    if (!options) {
        std::cerr << AppUsage;
        return 2;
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
    return Run(*options, DataFolder(*options));
}
