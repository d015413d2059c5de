#pragma once

#include "platform/FrameClock.h"

#include <QElapsedTimer>

// Monotonic seconds since the clock was made, read once at the start of each frame so every part of
// a frame sees the same time.
class QtFrameClock : public FrameClock {
public:
    QtFrameClock() { sinceStart_.start(); }

    double FrameTime() const override { return frameTime_; }
    void BeginFrame();

private:
    QElapsedTimer sinceStart_;
    double frameTime_ = 0;
};
