#pragma once

#include "AppOptions.h"
#include "StartRequest.h"
#include "automation/PlatformRecorders.h"
#include "platform/Platform.h"
#include "platform/TimerService.h"
#include "platform/files/FolderDataDirectory.h"
#include "platform/qt/QtAppLifecycle.h"
#include "platform/qt/QtBackgroundWork.h"
#include "platform/qt/QtCalendar.h"
#include "platform/qt/QtCardPrinter.h"
#include "platform/qt/QtFrameClock.h"
#include "platform/qt/QtFrameDriver.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtInput.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtOperatingSystem.h"
#include "platform/qt/QtPictureCodec.h"
#include "platform/qt/QtPositionSource.h"
#include "platform/qt/QtRandom.h"
#include "platform/qt/QtReachability.h"
#include "platform/qt/QtTaskRunner.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/qt/bridge/CanvasAccessibility.h"
#include "platform/qt/bridge/QmlWarningCheck.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/Screen.h"
#include "settings/Settings.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <optional>

struct AppControls;

// The whole app in its Qt Quick window on the data folder: the real platform, the SQLite store and the
// files as kavelin-sim keeps them (so both runners can start on the same folder), the screen, the
// QML engine with its bridge and, with a script, the scenario host. `kavelin` runs it; so does the
// end-to-end test. Needs a QGuiApplication.
class WindowApp {
public:
    WindowApp(const AppOptions& options, const std::filesystem::path& dataFolder);
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;
    ~WindowApp();

    // Starts the screen and opens its window; false, logged, when the window could not be made.
    bool Start();
    // Runs the script, or the event loop until the user quits; the exit code. The store is flushed.
    int Exec();
    // Runs the event loop until the first frame is on the screen and what it did not show is made:
    // from then on the window holds every list, as a user finds it. False when no frame came.
    bool WaitForFirstFrame();
    // The request of a later start on the same data folder: the window comes to the front, and a call
    // is placed as `--call` places it. Start performs the app's own `--call`.
    void Perform(const StartRequest& request);

    KeyValueStore& Store() { return store_; }
    // The window once started; none before, or when it could not be made.
    QQuickWindow* Window() const { return window_; }
    DataDirectory& Files() { return dataDirectory_; }
    // What the window's QML is given: the screen's widgets and the back key, for tests that drive it.
    WidgetBridge& Bridge() { return *bridge_; }

private:
    AppControls Controls();
    // The lists the first frame did not show, the network backend, the held requests, and the
    // positioning plugin the call path needs.
    void AfterFirstFrame();

    AppOptions options_;
    // Installed before anything can warn: with a script, a QML warning fails the run.
    std::optional<QmlWarningCheck> warningCheck_;
    QtLog log_;
    Settings settings_;
    QtTaskRunner tasks_;
    TimerService timers_{tasks_};
    QtHttpClient http_;
    QtReachability reachability_;
    FolderDataDirectory dataDirectory_;
    SqliteKeyValueStore store_;
    QtOperatingSystem operatingSystem_;
    QtPictureCodec pictures_;
    QtUrlOpener urlOpener_{log_};
    QtAppLifecycle lifecycle_{store_};
    QtRandom random_;
    QtInput input_;
    QtFrameClock frameClock_;
    QtCardPrinter cardPrinter_;
    QtCalendar calendar_;
    // A script's dump shows what the app logged, opened and requested; without a script nothing is kept.
    PlatformRecorders recorders_;
    QtPositionSource position_;
    // Waits for work under way when it goes, after the screen whose restore it may be running.
    QtBackgroundWork background_;
    Platform platform_;
    std::unique_ptr<Screen> screen_;
    // A frame runs only when input came; the driver listens to the input by itself.
    QtFrameDriver frames_{frameClock_, input_, [this] { screen_->Tick(); }};
    std::unique_ptr<WidgetBridge> bridge_;
    // Outlives the window, whose items it describes to a screen reader.
    CanvasAccessibility canvasAccessibility_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    bool firstFrameShown_ = false;
};
