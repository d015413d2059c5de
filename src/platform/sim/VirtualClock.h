#pragma once

#include "platform/FrameClock.h"
#include "platform/TaskRunner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

// Virtual time for tests and the headless runner: nothing happens until the owner advances it.
// Time is kept in whole nanoseconds, so repeated small steps add up exactly.
class VirtualClock : public TaskRunner, public FrameClock {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    CallId CallAfter(double seconds, std::function<void()> call) override;
    void Cancel(CallId id) override;
    double FrameTime() const override { return Now(); }

    // Seconds since start.
    double Now() const;
    // Runs every call that falls due up to Now() + seconds, also calls scheduled meanwhile, in time order;
    // while a call runs, Now() is its due time.
    void advance(double seconds);
    void RunDue() { advance(0); }
    std::size_t PendingCount() const { return calls_.size(); }

private:
    using Ticks = std::int64_t;
    // Ids grow with every call, so ordering by (due, id) runs calls due together in scheduling order.
    using Slot = std::pair<Ticks, CallId>;

    struct Scheduled {
        Ticks due;
        std::function<void()> call;
    };

    Ticks now_ = 0;
    CallId nextId_ = 1;
    std::map<CallId, Scheduled> calls_;
    std::set<Slot> timeline_;
};
