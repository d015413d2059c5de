#pragma once

#include "platform/Input.h"

#include <string>

// What the app sees of the input in the current frame, as "Began 1,2 back"; empty when nothing.
inline std::string FrameReport(const Input& input) {
    static const char* const phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string report;
    for (const Touch& touch : input.Touches())
        report += std::string(phases[static_cast<int>(touch.phase)]) + " " +
                  std::to_string(static_cast<int>(touch.x)) + "," + std::to_string(static_cast<int>(touch.y));
    if (input.BackKeyPressed())
        report += report.empty() ? "back" : " back";
    return report;
}
