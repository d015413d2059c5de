#include "platform/sim/VirtualClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double ticksPerSecond = 1e9;

// Negative and NaN delays mean now; delays are cut at about thirty years, so the sum never overflows.
std::int64_t Later(std::int64_t from, double seconds) {
    constexpr double longestDelay = 1e9;
    if (!(seconds > 0))
        return from;
    const auto ticks = std::llround(std::min(seconds, longestDelay) * ticksPerSecond);
    constexpr auto last = std::numeric_limits<std::int64_t>::max();
    return from > last - ticks ? last : from + ticks;
}

} // namespace

TaskRunner::CallId VirtualClock::CallAfter(double seconds, std::function<void()> call) {
    const auto id = nextId_++;
    const auto due = Later(now_, seconds);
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
    const auto end = Later(now_, seconds);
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
