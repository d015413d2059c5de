#pragma once

#include "automation/ScenarioHost.h"

#include <iostream>
#include <ostream>

struct SimPlatform;

// Drives the app on the deterministic platform: a frame is one tick of the screen on virtual time.
class SimScenarioHost : public ScenarioHost {
public:
    // A dump without a file name goes to `standardOutput`.
    SimScenarioHost(Screen& screen, SimPlatform& platform, KeyValueStore& store,
                    std::ostream& standardOutput = std::cout)
        : screen_(screen)
        , platform_(platform)
        , store_(store)
        , standardOutput_(standardOutput) {}

    Screen& GetScreen() override { return screen_; }
    KeyValueStore& Store() override { return store_; }
    DataDirectory& Files() override;

    void RunFrame() override;
    void AdvanceTime(double seconds) override;
    void SetTouches(std::vector<Touch> touches) override;
    void PressBack() override;
    void SetOnline(bool online) override;
    bool ProgramNetwork(const Scenario::Net& net) override;
    bool ProgramPosition(const Scenario::Position& position) override;

    bool WriteDump(const std::string& file) override;
    // There is nothing drawn to take a picture of.
    bool TakeScreenshot(const std::string&) override { return false; }
    // Flushes the store, as the app does before its process ends.
    void Quit() override;

private:
    Screen& screen_;
    SimPlatform& platform_;
    KeyValueStore& store_;
    std::ostream& standardOutput_;
};
