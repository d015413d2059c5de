#pragma once

#include "platform/Input.h"

#include <functional>

// What the window and a script runner send into the running app, wired by main to the Qt input and
// frame driver.
struct AppControls {
    // One touch of the first finger or the mouse, in reference canvas pixels, for the next frame.
    std::function<void(const Touch&)> touch;
    std::function<void()> pressBack;
    // One frame of the screen with the input set for it.
    std::function<void()> runFrame;
};
