#pragma once

#include "platform/qt/QtFrameClock.h"
#include "platform/qt/QtInput.h"

#include <QTimer>
#include <functional>

// Runs a frame only when there is something for it to handle, so nothing ticks while nothing happens.
// Requests made before the frame runs share it: a burst of input costs one frame.
class QtFrameDriver {
public:
    QtFrameDriver(QtFrameClock& clock, QtInput& input, std::function<void()> tickScreen);
    ~QtFrameDriver();
    QtFrameDriver(const QtFrameDriver&) = delete;
    QtFrameDriver& operator=(const QtFrameDriver&) = delete;

    // One frame as soon as the event loop gets to it.
    void RequestFrame();
    // One frame now: the first frame of the app, and the frames a script drives.
    void RunFrame();

private:
    QtFrameClock& clock_;
    QtInput& input_;
    std::function<void()> tickScreen_;
    QTimer nextFrame_;
};
