/*
 * Input and explicit requests arm one zero-delay timer, whose timeout runs the frame.
 */
#include "platform/qt/QtFrameDriver.h"

#include <utility>

QtFrameDriver::QtFrameDriver(QtFrameClock& clock, QtInput& input, std::function<void()> tickScreen)
    : clock_(clock)
    , input_(input)
    , tickScreen_(std::move(tickScreen)) {
    nextFrame_.setSingleShot(true);
    nextFrame_.setInterval(0);
    nextFrame_.callOnTimeout([this] { RunFrame(); });
    input_.SetInputListener([this] { RequestFrame(); });
}

QtFrameDriver::~QtFrameDriver() {
    // The listener captures `this`, so it must not outlive the driver.
    input_.SetInputListener(nullptr);
}

void QtFrameDriver::RequestFrame() {
    if (!nextFrame_.isActive())
        nextFrame_.start();
}

void QtFrameDriver::RunFrame() {
    // Time is set before the screen ticks; the input's frame ends only after.
    clock_.BeginFrame();
    tickScreen_();
    input_.EndFrame();
}
