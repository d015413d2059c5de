/*
 * Assembles the app from its platform parts and runs it. The constructor builds settings, store,
 * recorders, screen and bridge. Start then starts the screen, places a call given in the options,
 * and loads the QML window, whose first frame sets off AfterFirstFrame and the work held back
 * until then. Exec follows Start and runs either the script or the event loop. In a script run the
 * platform gets recorders in place of several real services, so that a dump can show what the app
 * asked of them.
 */
#include "WindowApp.h"

#include "AppControls.h"
#include "NotrufCall.h"
#include "QtScenarioHost.h"
#include "StartupProbe.h"
#include "automation/ScenarioFile.h"
#include "layout/CanvasShape.h"
#include "platform/qt/SystemFontScale.h"
#include "screen/MainScreen.h"
#include "storage/StorageController.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <iostream>

// Pulls a statically linked QML module into the executable; without the reference the linker could
// drop it and the engine would not find its types.
Q_IMPORT_QML_PLUGIN(Kavelin_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Kavelin_UiPlugin)

namespace {

// Picks which of two implementations the app talks to. It returns a reference, so both must
// outlive whoever keeps the result; the members passed here are declared ahead of their users.
template <typename Interface>
Interface& Recorded(const AppOptions& options, Interface& recorder, Interface& real) {
    return options.script ? recorder : real;
}

Settings SettingsOf(const AppOptions& options, const std::filesystem::path& dataFolder, Log& log) {
    auto settings = LoadAppSettings(dataFolder, log);
    // Applied after the settings are loaded, so the option wins over the stored address.
    if (options.serverUrl)
        settings.contentServerBaseUrl = *options.serverUrl;
    // A fixed name in the user's Documents folder, shown on the about panel; a script run keeps it in
    // its data folder.
    const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    // The data folder also serves when Qt reports no Documents folder, which it does with an empty
    // string.
    const bool inDocuments = !options.script && !documents.empty();
    settings.backupFile =
        (inDocuments ? std::filesystem::path(documents) : dataFolder) / "Kavelin-Sicherung.txt";
    return settings;
}

QString NmeaLogOf(const Settings& settings, const std::filesystem::path& dataFolder) {
    if (settings.positionNmeaLog.empty())
        return {};
    // A relative name is taken from the data folder; an absolute path replaces the folder, as `/`
    // on paths does.
    return QString::fromStdString((dataFolder / settings.positionNmeaLog).string());
}

// Creates the folder with its parents and returns it, for use inside an initialiser list. The
// error code keeps a failure from throwing there; a folder that already exists is no error.
std::filesystem::path MadeFolder(std::filesystem::path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

// Members are initialised in the order the header declares them, and several depend on it.
// SettingsOf writes to `log_`, and `http_` takes its limits from `settings_`. `dataDirectory_`
// makes the data folder before `store_` opens its file there. `recorders_` wraps services declared
// ahead of it, and `platform_` comes after everything it is given. Moving a member in the header
// can break this without a change here.
WindowApp::WindowApp(const AppOptions& options, const std::filesystem::path& dataFolder)
    : options_(options)
    , warningCheck_(options.script ? std::make_optional<QmlWarningCheck>() : std::nullopt)
    , settings_(SettingsOf(options, dataFolder, log_))
    , http_(settings_.requestTimeoutSeconds, settings_.maxResponseBytes, settings_.requestDeadlineSeconds)
    , dataDirectory_(tasks_, MadeFolder(dataFolder / "data"))
    , store_((dataFolder / "kavelin.sqlite").string(), log_)
    // A script's card stays in its data folder.
    , cardPrinter_(options.script ? (dataFolder / "Notfallkarte.pdf").string()
                                  : QtCardPrinter::DocumentsPath())
    , recorders_{RecordingLog(log_), RecordingUrlOpener(urlOpener_), RecordingAppLifecycle(lifecycle_),
                 RecordingNetwork(http_, reachability_, tasks_)}
    , position_(NmeaLogOf(settings_, dataFolder), Recorded<Log>(options, recorders_.log, log_))
    , platform_{store_,
                Recorded<HttpClient>(options, recorders_.network, http_),
                tasks_,
                timers_,
                dataDirectory_,
                Recorded<NetworkReachability>(options, recorders_.network, reachability_),
                operatingSystem_,
                pictures_,
                Recorded<UrlOpener>(options, recorders_.urlOpener, urlOpener_),
                Recorded<AppLifecycle>(options, recorders_.lifecycle, lifecycle_),
                random_,
                Recorded<Log>(options, recorders_.log, log_),
                input_,
                frameClock_,
                cardPrinter_,
                position_,
                background_} {
    // Sent once the first frame is on the screen: setting up TLS would delay it noticeably.
    http_.Hold(std::chrono::seconds(1));
    // The controller is reached through static calls, so it is set up before the screen is built
    // and reset only once the screen is gone.
    StorageController::Configure(store_, dataDirectory_, settings_, &calendar_);
    screen_ = BuildMainScreen(platform_, settings_);
    screen_->Root().SetSize(CanvasForWindow(static_cast<float>(options.windowSize.width),
                                            static_cast<float>(options.windowSize.height)));
    bridge_ = std::make_unique<WidgetBridge>(*screen_);
    bridge_->SetFontScale(options.fontScale.value_or(SystemFontScale()));
    // Input that comes through the bridge asks for a frame itself, since frames do not run
    // continuously.
    bridge_->SetOnInput([this] { frames_.RequestFrame(); });
    const auto controls = Controls();
    bridge_->SetWindowInput(controls.touch, controls.pressBack);
}

WindowApp::~WindowApp() {
    // Taken down from the window inwards: the QML objects go before the bridge that serves them,
    // and the bridge before the screen it refers to. The flush follows the screen, so what was
    // stored up to its end is included, and the controller is reset while the store still exists.
    engine_.reset();
    bridge_.reset();
    screen_.reset();
    store_.Flush();
    StorageController::Reset();
}

bool WindowApp::Start() {
    screen_->Start();
    // The dialler before the window: the caller's line is open while the QML loads.
    Perform({options_.call});
    // Lets the model catch up with the start and a possible call before the QML reads it.
    frames_.RunFrame();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    // The bridge and the initial size are in place before the load, since bindings are evaluated
    // while the file loads.
    bridge_->ServeTo(*engine_);
    engine_->setInitialProperties(
        {{"width", options_.windowSize.width}, {"height", options_.windowSize.height}});
    engine_->load(QUrl("qrc:/Kavelin/Ui/Main.qml"));
    // The root list is empty when the QML failed to load, and the cast gives null for a root that
    // is no window; both end in the error below. The engine owns the window, so this pointer is
    // valid only as long as `engine_`.
    window_ = engine_->rootObjects().isEmpty() ? nullptr
                                               : qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    if (!window_) {
        log_.Error("the main window could not be created");
        return false;
    }
    lifecycle_.SetWindow(window_);
    // Queued: the frame's swap is done before the work the start put off begins.
    QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_, [this] { AfterFirstFrame(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (options_.measureStartup)
        ProbeStartup(*window_);
    return true;
}

void WindowApp::AfterFirstFrame() {
    screen_->AfterFirstFrame();
    // WaitForFirstFrame sees the flag only when this handler has returned to its loop, so the
    // calls below have run by then too.
    firstFrameShown_ = true;
    // Until the backend loads the start counts the network as reachable; its requests waited here,
    // since the first one sets up TLS.
    reachability_.LoadBackend();
    http_.SendHeld();
    // The call path's pages are made by the window now (with the layouts they use); their position
    // card needs the positioning plugin, so the first tap on an emergency number waits for neither.
    position_.Prepare();
}

void WindowApp::Perform(const StartRequest& request) {
    // Null while Start performs the app's own call, which then only places the call.
    if (window_) {
        window_->show();
        window_->raise();
        window_->requestActivate();
    }
    // A number that is not on the Notrufe list is dropped here, and the request then does no more
    // than bring the window forward.
    if (const auto notruf = request.call ? NotrufOfNumber(*request.call) : std::nullopt) {
        CallNotruf(*screen_, platform_.urlOpener, *notruf);
        // The call changed widgets without any input arriving, so nothing else would ask for this
        // frame.
        frames_.RequestFrame();
    }
}

bool WindowApp::WaitForFirstFrame() {
    // Far longer than any start takes: a window without a frame by then draws none.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(std::chrono::seconds(10));
    QEventLoop loop;
    // Each pass sleeps until some event comes. The running timer is such an event, so the wait
    // cannot outlast the limit. Without a window the loop is skipped and the result is false.
    while (window_ && !firstFrameShown_ && limit.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return firstFrameShown_;
}

int WindowApp::Exec() {
    int exitCode = 0;
    // Also catches a script run whose window was never made, so `*window_` below is not reached
    // with a null pointer.
    if (options_.script && !WaitForFirstFrame()) {
        std::cerr << "the window drew no first frame\n";
        exitCode = 1;
    } else if (options_.script) {
        QtScenarioHost host(*screen_, store_, dataDirectory_, recorders_, Controls(), *window_);
        host.RunFrame();
        exitCode = RunScenarioFile(host, *options_.script, std::cerr);
        // A warning changes only the result of a script that succeeded; a failing script keeps its
        // own code. `warningCheck_` holds a value here because it is made whenever a script is
        // given.
        if (exitCode == 0 && warningCheck_->Failed()) {
            std::cerr << "a QML warning fails the run: " << warningCheck_->FirstFailure().toStdString()
                      << "\n";
            exitCode = 1;
        }
    } else {
        exitCode = QGuiApplication::exec();
    }
    store_.Flush();
    return exitCode;
}

// Makes the callbacks shared by the bridge and the scenario host, in the order touch, back, frame.
// They capture `this`, so they must not be called after the app is gone.
AppControls WindowApp::Controls() {
    return {[this](const Touch& touch) {
                switch (touch.phase) {
                case TouchPhase::Began:
                    input_.TouchBegan(touch.x, touch.y);
                    break;
                case TouchPhase::Moved:
                // A resting finger is passed on as a move to the place where it already is.
                case TouchPhase::Stationary:
                    input_.TouchMoved(touch.x, touch.y);
                    break;
                case TouchPhase::Ended:
                    input_.TouchEnded(touch.x, touch.y);
                    break;
                case TouchPhase::Canceled:
                    input_.TouchCanceled();
                    break;
                }
            },
            [this] { input_.BackPressed(); }, [this] { frames_.RunFrame(); }};
}
