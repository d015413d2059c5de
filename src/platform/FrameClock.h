#pragma once

class FrameClock {
public:
    virtual ~FrameClock() = default;

    // Seconds since the app started, as of the beginning of the current frame.
    virtual double FrameTime() const = 0;
};
