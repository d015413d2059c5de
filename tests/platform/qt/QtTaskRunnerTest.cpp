/*
 * Checks the order, cancelling and lifetime of calls scheduled on QtTaskRunner. The tests schedule
 * closures that append to a list or set a flag, then run the event loop through DriveEventsUntil
 * until the awaited calls have happened. Where a list is kept it is compared whole, so a call too
 * many, missing or out of place fails.
 */
#include "platform/qt/QtTaskRunner.h"

#include "platform/qt/QtEventLoop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(QtTaskRunner, CallsRunInTheOrderOfTheirDueTimesAndCallsDueTogetherInSchedulingOrder) {
    QtTaskRunner runner;
    std::vector<std::string> ran;
    const auto record = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };

    runner.CallAfter(0.02, record("later 1"));
    runner.CallAfter(0, record("now 1"));
    runner.CallAfter(0.02, record("later 2"));
    runner.CallAfter(0, record("now 2"));
    runner.CallAfter(0, record("now 3"));

    ASSERT_TRUE(DriveEventsUntil([&] { return ran.size() == 5; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"now 1", "now 2", "now 3", "later 1", "later 2"}));
}

TEST(QtTaskRunner, ACallScheduledByARunningCallRunsAfterThoseAlreadyDue) {
    QtTaskRunner runner;
    std::vector<std::string> ran;
    runner.CallAfter(0, [&] {
        ran.push_back("first");
        runner.CallAfter(0, [&] { ran.push_back("scheduled by first"); });
    });
    runner.CallAfter(0, [&] { ran.push_back("second"); });

    ASSERT_TRUE(DriveEventsUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "scheduled by first"}));
}

TEST(QtTaskRunner, CancelledCallsNeverRunAndCancellingOthersIsHarmless) {
    QtTaskRunner runner;
    std::vector<std::string> ran;
    // Declared ahead of the first call because its closure captures it by reference; the id is
    // filled in below, before any events run.
    TaskRunner::CallId cancelledByFirst = 0;
    const TaskRunner::CallId first = runner.CallAfter(0, [&] {
        ran.push_back("first");
        // Due at the same moment and not yet run.
        runner.Cancel(cancelledByFirst);
    });
    const TaskRunner::CallId cancelledBeforeRunning =
        runner.CallAfter(0, [&] { ran.push_back("cancelled"); });
    cancelledByFirst = runner.CallAfter(0, [&] { ran.push_back("cancelled by first"); });
    runner.Cancel(cancelledBeforeRunning);
    runner.Cancel(987654); // unknown
    runner.CallAfter(0.01, [&] { ran.push_back("last"); });

    // back() needs a non-empty list, and nothing may have run yet when the condition is first
    // checked.
    ASSERT_TRUE(DriveEventsUntil([&] { return !ran.empty() && ran.back() == "last"; }));
    runner.Cancel(first); // already ran
    runner.CallAfter(0, [&] { ran.push_back("after"); });
    ASSERT_TRUE(DriveEventsUntil([&] { return ran.back() == "after"; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last", "after"}));
}

TEST(QtTaskRunner, CallsOfADestroyedRunnerNeverRun) {
    bool ran = false;
    auto runner = std::make_unique<QtTaskRunner>();
    runner->CallAfter(0, [&] { ran = true; });
    runner.reset();

    // A call that never comes cannot be waited for. The witness is scheduled later with the same
    // delay, so once it has run, the destroyed runner's call would have had its turn.
    QtTaskRunner witness;
    bool witnessRan = false;
    witness.CallAfter(0, [&] { witnessRan = true; });
    ASSERT_TRUE(DriveEventsUntil([&] { return witnessRan; }));
    EXPECT_FALSE(ran);
}

} // namespace
