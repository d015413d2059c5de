/*
 * Checks TimerService on a virtual clock, so the time at which a call runs can be compared
 * exactly. A test schedules calls under an owner's address and a name, moves the clock, then looks
 * at what ran and what is still pending. Together the tests fix the order of calls due at the same
 * time, how far a cancel reaches, what a running call may do to its own timer, and that a
 * destroyed service leaves nothing scheduled.
 */
#include "platform/TimerService.h"

#include "platform/sim/VirtualClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string name;
    double time;

    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Call& call) {
    return out << call.name << "@" << call.time;
}

class TimerServiceTest : public ::testing::Test {
protected:
    // Reads the clock when the call runs, not when it is scheduled. The closure captures the
    // fixture, so it must not run after the test is gone.
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back({name, clock.Now()}); };
    }

    VirtualClock clock;
    TimerService timers{clock};
    std::vector<Call> calls;
    // Stand-ins for two controllers.
    const int rotation = 0;
    // Has the same value as rotation; the owners are told apart by address.
    const int tutorial = 0;
};

} // namespace

TEST_F(TimerServiceTest, ScheduledCallRunsOnceAfterItsDelay) {
    timers.schedule(&rotation, "Rotate", 2.5, Record("Rotate"));
    clock.advance(2.4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timers.PendingCount(&rotation, "Rotate"), 1);
    // Moves the clock to 12.4, yet the call is recorded at 2.5: while a call runs, the clock shows
    // that call's due time.
    clock.advance(10);

    EXPECT_EQ(calls, (std::vector<Call>{{"Rotate", 2.5}}));
    EXPECT_EQ(timers.PendingCount(&rotation, "Rotate"), 0);
}

TEST_F(TimerServiceTest, CallsWithTheSameDelayRunInTheOrderScheduled) {
    timers.schedule(&rotation, "first", 1, Record("first"));
    timers.schedule(&tutorial, "second", 1, Record("second"));
    timers.scheduleRepeating(&rotation, "third", 1, 5, Record("third"));
    timers.schedule(&rotation, "fourth", 1, Record("fourth"));
    clock.advance(1);

    EXPECT_EQ(calls, (std::vector<Call>{{"first", 1}, {"second", 1}, {"third", 1}, {"fourth", 1}}));
}

namespace {

struct Repetition {
    const char* name;
    double delay;
    double period;
    double span;
    std::vector<double> expectedTimes;
};

void PrintTo(const Repetition& repetition, std::ostream* out) {
    *out << repetition.name;
}

class RepeatingTimer : public ::testing::TestWithParam<Repetition> {};

} // namespace

TEST_P(RepeatingTimer, FirstRunsAfterTheDelayThenEveryPeriod) {
    const auto& row = GetParam();
    VirtualClock clock;
    TimerService timers(clock);
    std::vector<double> times;
    const int owner = 0;

    timers.scheduleRepeating(&owner, "Tick", row.delay, row.period, [&] { times.push_back(clock.Now()); });
    clock.advance(row.span);

    EXPECT_EQ(times, row.expectedTimes);
    EXPECT_EQ(timers.PendingCount(&owner, "Tick"), 1);
}

// SpanEndsOnADueTime shows that a call due exactly at the end still runs: advancing by 3 gives 1,
// 2 and 3. With NoDelay the span of 1.2 ends before the run due at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Timings, RepeatingTimer,
    ::testing::Values(Repetition{"NoDelay", 0, 0.5, 1.2, {0, 0.5, 1.0}},
                      Repetition{"DelayShorterThanPeriod", 0.25, 1, 2.5, {0.25, 1.25, 2.25}},
                      Repetition{"DelayLongerThanPeriod", 3, 0.1, 3.35, {3, 3.1, 3.2, 3.3}},
                      Repetition{"SpanEndsOnADueTime", 1, 1, 3, {1, 2, 3}}),
    testing::PrintToStringParamName());

TEST_F(TimerServiceTest, CancelScheduledStopsOnlyThatOwnersCallsOfThatName) {
    timers.scheduleRepeating(&rotation, "Rotate", 1, 1, Record("rotation Rotate"));
    timers.schedule(&rotation, "Rotate", 0.5, Record("rotation Rotate once"));
    timers.schedule(&rotation, "Fade", 1, Record("rotation Fade"));
    timers.schedule(&tutorial, "Rotate", 1, Record("tutorial Rotate"));

    // Removes both the repeating and the single Rotate of this owner; otherwise the single one
    // would run at 0.5 and the repeating one at 1.
    timers.cancelScheduled(&rotation, "Rotate");
    clock.advance(1.5);

    EXPECT_EQ(calls, (std::vector<Call>{{"rotation Fade", 1}, {"tutorial Rotate", 1}}));
    EXPECT_EQ(timers.PendingCount(&rotation, "Rotate"), 0);
}

TEST_F(TimerServiceTest, CancelAllStopsEveryCallOfThatOwnerOnly) {
    timers.scheduleRepeating(&rotation, "Rotate", 0, 1, Record("rotation Rotate"));
    timers.schedule(&rotation, "Fade", 1, Record("rotation Fade"));
    timers.schedule(&tutorial, "Next", 1, Record("tutorial Next"));
    // Runs the zero-delay call at 0, so the cancel meets a repeating timer that has already run
    // and waits for its next turn at 1.
    clock.RunDue();

    timers.cancelAll(&rotation);
    clock.advance(3);

    EXPECT_EQ(calls, (std::vector<Call>{{"rotation Rotate", 0}, {"tutorial Next", 1}}));
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST_F(TimerServiceTest, RepeatingCallThatCancelsItselfStops) {
    int runs = 0;
    // Runs at 0, 1 and 2; the third run finds runs at 2, cancels the timer and still counts
    // itself, giving 3.
    timers.scheduleRepeating(&rotation, "Rotate", 0, 1, [&] {
        if (runs == 2)
            timers.cancelScheduled(&rotation, "Rotate");
        // Reads the call's own captures after the cancel: they must outlive the call.
        ++runs;
    });
    clock.advance(10);

    EXPECT_EQ(runs, 3);
    EXPECT_EQ(timers.PendingCount(&rotation, "Rotate"), 0);
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST_F(TimerServiceTest, CallMayScheduleItsOwnNameAgain) {
    // The inner call is added while the outer one of the same owner and name is running. It is due
    // at 1 + 2 = 3, and finishing the outer call must not remove it.
    timers.schedule(&tutorial, "Next", 1, [&] {
        calls.push_back({"Next", clock.Now()});
        timers.schedule(&tutorial, "Next", 2, Record("Next again"));
    });
    clock.advance(5);

    EXPECT_EQ(calls, (std::vector<Call>{{"Next", 1}, {"Next again", 3}}));
}

TEST(TimerServiceLifetime, DestroyedServiceLeavesNoCallsOnTheClock) {
    VirtualClock clock;
    bool ran = false;
    {
        TimerService timers(clock);
        const int owner = 0;
        timers.schedule(&owner, "Once", 1, [&] { ran = true; });
        timers.scheduleRepeating(&owner, "Often", 0.5, 0.5, [&] { ran = true; });
    }
    EXPECT_EQ(clock.PendingCount(), 0u);
    clock.advance(5);
    EXPECT_FALSE(ran);
}
