#pragma once

#include "automation/ScenarioHost.h"
#include "automation/ScenarioScript.h"

#include <string>
#include <vector>

struct ScenarioResult {
    int exitCode = 0;
    // The failure that ended the run, after any notices of commands that were skipped.
    std::vector<std::string> messages;
};

// Runs a script against a host, one frame after every command. Time passes only by `wait` and `swipe`.
// The run ends at the first command that fails, at `quit` or at the end of the script.
class ScenarioRunner {
public:
    static constexpr int failedExitCode = 1;
    // The script has malformed lines; none of it ran.
    static constexpr int malformedExitCode = 2;
    // A whole number of nanoseconds, so the frames of a swipe add up to its duration exactly.
    static constexpr double swipeFrameSeconds = 0.02;
    // How much time passes between two looks at the condition of `wait … until`.
    static constexpr double waitUntilStepSeconds = 0.05;

    explicit ScenarioRunner(ScenarioHost& host)
        : host_(host) {}

    ScenarioResult Run(const ScenarioScript& script);

private:
    void Execute(const Scenario::Tap& tap);
    void Execute(const Scenario::Type& type);
    void Execute(const Scenario::SetToggle& toggle);
    void Execute(const Scenario::Select& select);
    void Execute(const Scenario::Back& back);
    void Execute(const Scenario::Swipe& swipe);
    void Execute(const Scenario::Wait& wait);
    void Execute(const Scenario::WaitUntil& wait);
    void Execute(const Scenario::SetOnline& setOnline);
    void Execute(const Scenario::Net& net);
    void Execute(const Scenario::Position& position);
    void Execute(const Scenario::Expect& expect);
    void Execute(const Scenario::ExpectStore& expect);
    void Execute(const Scenario::Dump& dump);
    void Execute(const Scenario::Screenshot& screenshot);
    void Execute(const Scenario::Quit& quit);

    template <typename Widget> Widget& WidgetOf(const std::string& id);
    template <typename Widget> Widget& UsableWidgetOf(const std::string& id);

    ScenarioHost& host_;
    int line_ = 0;
    std::vector<std::string> notices_;
};
