#pragma once

#include "automation/ScenarioScript.h"
#include "platform/Input.h"

#include <string>
#include <vector>

class DataDirectory;
class KeyValueStore;
class Screen;

// What a scenario runner needs of the app it drives: the deterministic platform or the real app.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    virtual Screen& GetScreen() = 0;
    virtual KeyValueStore& Store() = 0;
    virtual DataDirectory& Files() = 0;

    // One frame of the app with the input set for it; the input is cleared afterwards.
    virtual void RunFrame() = 0;
    // Lets the time pass; what falls due meanwhile runs in time order.
    virtual void AdvanceTime(double seconds) = 0;
    virtual void SetTouches(std::vector<Touch> touches) = 0;
    virtual void PressBack() = 0;
    virtual void SetOnline(bool online) = 0;
    // False where the network cannot be programmed.
    virtual bool ProgramNetwork(const Scenario::Net& net) = 0;
    // False where the device's position cannot be programmed.
    virtual bool ProgramPosition(const Scenario::Position& position) = 0;

    // To the file, or to standard output for an empty name; false when the file could not be written.
    virtual bool WriteDump(const std::string& file) = 0;
    // False where screenshots are not available.
    virtual bool TakeScreenshot(const std::string& file) = 0;
    virtual void Quit() = 0;
};
