#pragma once

#include "AppControls.h"
#include "automation/ScenarioHost.h"

#include <QPointer>
#include <QQuickWindow>

// Drives the real app in its window: frames run at once, time passes on the real clock with the
// event loop running, and screenshots are the window's picture.
class QtScenarioHost : public ScenarioHost {
public:
    QtScenarioHost(Screen& screen, KeyValueStore& store, AppControls controls, QQuickWindow& window)
        : screen_(screen)
        , store_(store)
        , controls_(std::move(controls))
        , window_(&window) {}

    Screen& GetScreen() override { return screen_; }
    KeyValueStore& Store() override { return store_; }

    void RunFrame() override;
    void AdvanceTime(double seconds) override;
    void SetTouches(std::vector<Touch> touches) override;
    void PressBack() override { controls_.pressBack(); }
    // The real network is what it is.
    void SetOnline(bool) override {}
    bool ProgramNetwork(const Scenario::Net&) override { return false; }

    // The dump needs the deterministic platform's records of log, URLs and requests.
    bool WriteDump(const std::string&) override { return false; }
    // False also when the picture is blank, which means the window drew nothing.
    bool TakeScreenshot(const std::string& file) override;
    void Quit() override;

private:
    Screen& screen_;
    KeyValueStore& store_;
    AppControls controls_;
    QPointer<QQuickWindow> window_;
};
