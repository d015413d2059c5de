#pragma once

#include "platform/Input.h"

#include <utility>
#include <vector>

// The runner sets what the user does in a frame and calls EndFrame after the frame's ticks.
class SimInput : public Input {
public:
    std::vector<Touch> Touches() const override { return touches_; }
    bool BackKeyPressed() const override { return backPressed_; }

    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void PressBack() { backPressed_ = true; }
    void EndFrame() {
        touches_.clear();
        backPressed_ = false;
    }

private:
    std::vector<Touch> touches_;
    bool backPressed_ = false;
};
