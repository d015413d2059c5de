#pragma once

#include "AppControls.h"
#include "automation/PlatformRecorders.h"
#include "automation/ScenarioHost.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>

class DataDirectory;

// Drives the real app in its window: frames run at once, time passes on the real clock with the
// event loop running, and screenshots are the window's picture. The dump shows what the recorders
// kept since the app started.
class QtScenarioHost : public ScenarioHost {
public:
    QtScenarioHost(Screen& screen, KeyValueStore& store, DataDirectory& files, PlatformRecorders& recorders,
                   AppControls controls, QQuickWindow& window)
        : screen_(screen)
        , store_(store)
        , files_(files)
        , recorders_(recorders)
        , controls_(std::move(controls))
        , window_(&window) {
        sinceStart_.start();
    }

    Screen& GetScreen() override { return screen_; }
    KeyValueStore& Store() override { return store_; }
    DataDirectory& Files() override { return files_; }

    void RunFrame() override;
    void AdvanceTime(double seconds) override;
    void SetTouches(std::vector<Touch> touches) override;
    void PressBack() override { controls_.pressBack(); }
    void SetOnline(bool online) override { recorders_.network.SetOnline(online); }
    // Faults of single paths are the simulated network's; the real one answers as it does.
    bool ProgramNetwork(const Scenario::Net&) override { return false; }
    // The real positioning answers as it does; a replayed log (the settings' position_nmea_log) scripts it.
    bool ProgramPosition(const Scenario::Position&) override { return false; }

    bool WriteDump(const std::string& file) override;
    // False also when the picture is blank, which means the window drew nothing.
    bool TakeScreenshot(const std::string& file) override;
    void Quit() override;

private:
    // Until a frame after which nothing in the window moves or loads: the frame that shows where the
    // last command leads. False when the window does not get there.
    bool WaitUntilSettled();

    Screen& screen_;
    KeyValueStore& store_;
    DataDirectory& files_;
    PlatformRecorders& recorders_;
    AppControls controls_;
    QPointer<QQuickWindow> window_;
    QElapsedTimer sinceStart_;
};
