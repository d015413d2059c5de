/*
 * Drives the virtual clock by hand and compares a log of calls with the expected order and times.
 * Record makes a callback that adds its name and the clock's time to calls when it runs, and At
 * builds the same text for the expectation. Time moves when a test calls advance, which also runs
 * the calls that fall due; RunDue runs due calls with the time unchanged.
 */
#include "platform/sim/VirtualClock.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

class VirtualClockTest : public ::testing::Test {
protected:
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name + "@" + std::to_string(clock.Now())); };
    }

    VirtualClock clock;
    std::vector<std::string> calls;
};

std::string At(const char* name, double time) {
    return name + ("@" + std::to_string(time));
}

} // namespace

TEST_F(VirtualClockTest, RunsCallsInTimeOrderAndTiesInSchedulingOrder) {
    clock.CallAfter(0.3, Record("a"));
    clock.CallAfter(0.1, Record("b"));
    clock.CallAfter(0.1, Record("c"));
    // A negative delay counts as zero: d runs at 0, before e because it was scheduled first.
    clock.CallAfter(-1, Record("d"));
    clock.CallAfter(0, Record("e"));
    clock.advance(1);

    EXPECT_EQ(calls,
              (std::vector<std::string>{At("d", 0), At("e", 0), At("b", 0.1), At("c", 0.1), At("a", 0.3)}));
    EXPECT_EQ(clock.Now(), 1);
    EXPECT_EQ(clock.FrameTime(), 1);
}

TEST_F(VirtualClockTest, CallScheduledWhileAdvancingRunsWhenItFallsDueWithinTheSpan) {
    clock.CallAfter(0.1, [this] {
        clock.CallAfter(0.2, Record("inside span"));
        clock.CallAfter(0.5, Record("beyond span"));
        // Due at 0.1 like the waiting tied call, but scheduled later, so it runs second.
        clock.CallAfter(0, Record("now"));
    });
    clock.CallAfter(0.1, Record("tied with the scheduler"));
    clock.advance(0.5);

    EXPECT_EQ(calls, (std::vector<std::string>{At("tied with the scheduler", 0.1), At("now", 0.1),
                                               At("inside span", 0.3)}));
    EXPECT_EQ(clock.Now(), 0.5);
    EXPECT_EQ(clock.PendingCount(), 1u);

    clock.advance(0.1);
    EXPECT_EQ(calls.back(), At("beyond span", 0.6));
}

TEST_F(VirtualClockTest, RunDueRunsOnlyWhatIsDueNowAndKeepsTheTime) {
    clock.advance(2);
    clock.CallAfter(0, Record("now"));
    clock.CallAfter(0.001, Record("later"));
    clock.RunDue();

    EXPECT_EQ(calls, std::vector<std::string>{At("now", 2)});
    EXPECT_EQ(clock.Now(), 2);
}

TEST_F(VirtualClockTest, CancelledCallsNeverRun) {
    const auto cancelledBefore = clock.CallAfter(1, Record("cancelled before"));
    const auto cancelledByEarlier = clock.CallAfter(2, Record("cancelled by an earlier call"));
    clock.CallAfter(1.5, [&] { clock.Cancel(cancelledByEarlier); });
    const auto ran = clock.CallAfter(0.5, Record("ran"));
    clock.Cancel(cancelledBefore);
    clock.advance(3);
    // Cancelling a call that already ran, or an unknown id, does nothing.
    clock.Cancel(ran);
    clock.Cancel(12345);

    EXPECT_EQ(calls, std::vector<std::string>{At("ran", 0.5)});
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST_F(VirtualClockTest, ManySmallStepsAddUpExactly) {
    clock.CallAfter(1, Record("one second"));
    // Ten additions of 0.1 in double give 0.9999999999999999, which would miss the call due at 1.
    for (int step = 0; step < 10; ++step)
        clock.advance(0.1);

    EXPECT_EQ(calls, std::vector<std::string>{At("one second", 1)});
    EXPECT_EQ(clock.Now(), 1);
}

TEST_F(VirtualClockTest, NonsenseDelaysNeverTurnTimeBack) {
    const double nonsense[] = {-5, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 1e300};
    double before = clock.Now();
    for (const double seconds : nonsense) {
        clock.CallAfter(seconds, Record("call"));
        clock.advance(seconds);
        // A comparison with NaN is false, so this also fails if the time becomes NaN.
        EXPECT_GE(clock.Now(), before) << seconds;
        before = clock.Now();
    }
    EXPECT_EQ(calls.size(), 4u);
}
