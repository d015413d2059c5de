#pragma once

#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    float x = 0; // screen pixels
    float y = 0;
};

// What the user did in the current frame.
class Input {
public:
    virtual ~Input() = default;

    virtual std::vector<Touch> Touches() const = 0;
    virtual bool BackKeyPressed() const = 0;
};
