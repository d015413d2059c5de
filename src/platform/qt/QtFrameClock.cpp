/*
 * Turns the timer's elapsed nanoseconds into seconds: 1,500,000,000 becomes 1.5.
 */
#include "platform/qt/QtFrameClock.h"

void QtFrameClock::BeginFrame() {
    frameTime_ = static_cast<double>(sinceStart_.nsecsElapsed()) / 1e9;
}
