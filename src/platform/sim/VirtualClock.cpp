#include "platform/sim/VirtualClock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ticksPerSecond = 1e9;

std::int64_t ToTicks(double seconds) {
    return std::llround(std::max(seconds, 0.0) * ticksPerSecond);
}

} // namespace

TaskRunner::CallId VirtualClock::CallAfter(double seconds, std::function<void()> call) {
    const auto id = nextId_++;
    const auto due = now_ + ToTicks(seconds);
    calls_.emplace(id, Scheduled{due, std::move(call)});
    timeline_.emplace(due, id);
    return id;
}

void VirtualClock::Cancel(CallId id) {
    auto found = calls_.find(id);
    if (found == calls_.end())
        return;
    timeline_.erase({found->second.due, id});
    calls_.erase(found);
}

double VirtualClock::Now() const {
    return static_cast<double>(now_) / ticksPerSecond;
}

void VirtualClock::advance(double seconds) {
    const auto end = now_ + ToTicks(seconds);
    // Looks at the timeline afresh each time: a call may schedule or cancel others.
    while (!timeline_.empty() && timeline_.begin()->first <= end) {
        const auto [due, id] = *timeline_.begin();
        timeline_.erase(timeline_.begin());
        auto found = calls_.find(id);
        // Moved out first, so the call may cancel itself or destroy what it captured.
        auto call = std::move(found->second.call);
        calls_.erase(found);
        now_ = due;
        call();
    }
    now_ = end;
}
