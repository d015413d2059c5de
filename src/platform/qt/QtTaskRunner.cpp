/*
 * Keeps one Qt timer per pending call, tracked in two maps: by call id for Cancel and by timer id
 * for timerEvent. Both maps are filled and emptied together, so an entry in one has its partner in
 * the other.
 */
#include "platform/qt/QtTaskRunner.h"

#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <utility>

namespace {

std::chrono::milliseconds DelayOf(double seconds) {
    // Qt timers count whole milliseconds in an int.
    const double milliseconds = std::clamp(std::round(seconds * 1000.0), 0.0, double{INT_MAX});
    return std::chrono::milliseconds(static_cast<int>(milliseconds));
}

} // namespace

TaskRunner::CallId QtTaskRunner::CallAfter(double seconds, std::function<void()> call) {
    const CallId id = nextId_++;
    const int timerId = startTimer(DelayOf(seconds), Qt::PreciseTimer);
    calls_.emplace(id, Scheduled{timerId, std::move(call)});
    callByTimer_.emplace(timerId, id);
    return id;
}

void QtTaskRunner::Cancel(CallId id) {
    const auto scheduled = calls_.find(id);
    // A call that has already run or been cancelled is no longer found, so cancelling it again
    // does nothing.
    if (scheduled == calls_.end())
        return;
    killTimer(scheduled->second.timerId);
    callByTimer_.erase(scheduled->second.timerId);
    calls_.erase(scheduled);
}

void QtTaskRunner::timerEvent(QTimerEvent* event) {
    const auto byTimer = callByTimer_.find(event->timerId());
    if (byTimer == callByTimer_.end())
        return;
    const CallId id = byTimer->second;
    // Forget the call before running it: it may schedule or cancel others, or cancel itself.
    killTimer(event->timerId());
    callByTimer_.erase(byTimer);
    auto call = std::move(calls_.at(id).call);
    calls_.erase(id);
    call();
}
