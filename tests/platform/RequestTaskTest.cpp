/*
 * Runs coroutine tasks on a simulated platform whose clock moves when a test advances it, so
 * requests, file reads and waits finish at exact, repeatable times. TaskScope::Start runs a task
 * up to its first unfinished co_await; running the clock or completing a held request resumes it.
 * Tasks report into state owned by the test, which compares order and times. The later tests
 * destroy the scope while a task is suspended and check that nothing resumes or stays scheduled.
 */
#include "platform/RequestTask.h"

#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string server = "http://content.test";

struct Step {
    std::string what;
    double time;

    // Compares times exactly, so expected times must be doubles the clock really reaches; 0.1 +
    // 0.1 does equal 0.2.
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.what << "@" << step.time;
}

class RequestTaskTest : public ::testing::Test {
public:
    void Reached(std::string what) { steps.push_back({std::move(what), platform.clock.Now()}); }

    SimPlatform platform;
    std::vector<Step> steps;
};

// Takes the shared_ptr by value so the coroutine frame owns the request while suspended; the
// caller's temporary is gone once Start has returned. The test is held by reference and must
// outlive the task.
RequestTask Fetch(RequestTaskTest& test, std::shared_ptr<HttpRequest> request) {
    test.Reached("started");
    const auto response = co_await request;
    test.Reached(response.failed ? "failed: " + response.error : "body: " + response.body);
}

RequestTask FetchStoreReadAndWait(SimPlatform& platform, std::vector<std::string>& seen) {
    const auto response = co_await platform.http.Get(server + "/kavelinapp/regionen.txt");
    platform.dataDirectory.WriteAtomically("regionen.txt", response.body);
    const auto bytes = co_await platform.dataDirectory.ReadAsync("regionen.txt");
    seen.push_back(bytes.value_or("no file"));
    co_await Wait{1.5};
    seen.push_back("woke at " + std::to_string(platform.clock.Now()));
}

} // namespace

TEST_F(RequestTaskTest, ResumesAfterRequestFileReadAndWaitThenLeavesItsScope) {
    platform.http.Answer("/kavelinapp/regionen.txt", "1;Salzburg");
    std::vector<std::string> seen;
    // Declared after seen and therefore destroyed before it, because the task's frame holds a
    // reference to seen.
    TaskScope scope(platform.clock);

    scope.Start(FetchStoreReadAndWait(platform, seen));
    EXPECT_EQ(scope.RunningCount(), 1u);
    // The request and then the read finish at 0, so the wait is due at 1.5. At 1.0 the body has
    // been read back but the task still sleeps; the further 0.5 reaches 1.5 exactly.
    platform.clock.advance(1.0);
    EXPECT_EQ(seen, std::vector<std::string>{"1;Salzburg"});
    EXPECT_EQ(scope.RunningCount(), 1u);
    platform.clock.advance(0.5);

    EXPECT_EQ(seen, (std::vector<std::string>{"1;Salzburg", "woke at " + std::to_string(1.5)}));
    EXPECT_EQ(scope.RunningCount(), 0u);
}

TEST_F(RequestTaskTest, FreshRequestSuspendsUntilTheClockDeliversIt) {
    platform.http.Answer("/kavelinapp/a.txt", "A");
    TaskScope scope(platform.clock);

    scope.Start(Fetch(*this, platform.http.Get(server + "/kavelinapp/a.txt")));
    EXPECT_EQ(steps, (std::vector<Step>{{"started", 0}}));
    platform.clock.RunDue();

    EXPECT_EQ(steps, (std::vector<Step>{{"started", 0}, {"body: A", 0}}));
    EXPECT_EQ(scope.RunningCount(), 0u);
}

TEST_F(RequestTaskTest, CompletedOperationDoesNotSuspend) {
    platform.http.Answer("/kavelinapp/a.txt", "A");
    auto request = platform.http.Get(server + "/kavelinapp/a.txt");
    // Completes the request before a task awaits it. Start then runs Fetch to its end at time 2
    // without another clock run, so the running count is already 0.
    platform.clock.advance(2);
    ASSERT_TRUE(request->IsDone());
    TaskScope scope(platform.clock);

    scope.Start(Fetch(*this, request));

    EXPECT_EQ(steps, (std::vector<Step>{{"started", 2}, {"body: A", 2}}));
    EXPECT_EQ(scope.RunningCount(), 0u);
}

TEST_F(RequestTaskTest, FailureReachesTheTaskWithItsErrorText) {
    platform.http.Fail("/kavelinapp/a.txt", "Connection refused");
    TaskScope scope(platform.clock);

    scope.Start(Fetch(*this, platform.http.Get(server + "/kavelinapp/a.txt")));
    // Set after the first request was made: that one still fails with its scripted text, while the
    // second, made without a network, gets Network unreachable.
    platform.reachability.Set(Reachability::NotReachable);
    scope.Start(Fetch(*this, platform.http.Get(server + "/kavelinapp/a.txt")));
    platform.clock.RunDue();

    EXPECT_EQ(steps, (std::vector<Step>{{"started", 0},
                                        {"started", 0},
                                        {"failed: Connection refused", 0},
                                        {"failed: Network unreachable", 0}}));
}

namespace {

// name and waits are taken by value because the coroutine frame must own them: the loop goes on
// reading waits after the caller's temporaries are destroyed.
RequestTask WaitSeveral(RequestTaskTest& test, std::string name, std::vector<double> waits) {
    for (const double seconds : waits) {
        co_await Wait{seconds};
        test.Reached(name);
    }
}

} // namespace

TEST_F(RequestTaskTest, SeveralTasksResumeInTimeOrderAndTiesInSchedulingOrder) {
    platform.http.Hold("/kavelinapp/slow.txt");
    platform.http.Answer("/kavelinapp/fast.txt", "fast");
    TaskScope scope(platform.clock);

    scope.Start(WaitSeveral(*this, "A", {0.3}));
    scope.Start(WaitSeveral(*this, "B", {0.1, 0.1}));
    scope.Start(Fetch(*this, platform.http.Get(server + "/kavelinapp/slow.txt")));
    // Scheduled at 0 for 0.2, before B's second wait is scheduled at 0.1 for 0.2.
    scope.Start(WaitSeveral(*this, "D", {0.2}));
    scope.Start(Fetch(*this, platform.http.Get(server + "/kavelinapp/fast.txt")));
    EXPECT_EQ(scope.RunningCount(), 5u);
    // Stops with A still due at 0.3 and slow.txt still held, so completing it by hand resumes its
    // task at 0.25. The next 0.25 takes the clock to 0.5, past A's wait.
    platform.clock.advance(0.25);
    platform.http.CompleteHeld("/kavelinapp/slow.txt", {false, {}, "slow"});
    platform.clock.advance(0.25);

    EXPECT_EQ(steps, (std::vector<Step>{{"started", 0},
                                        {"started", 0},
                                        {"body: fast", 0},
                                        {"B", 0.1},
                                        {"D", 0.2},
                                        {"B", 0.2},
                                        {"body: slow", 0.25},
                                        {"A", 0.3}}));
    EXPECT_EQ(scope.RunningCount(), 0u);
}

namespace {

// A task whose scope is destroyed while it is suspended must never run again, whatever completes later.

struct Abandoned {
    SimPlatform platform;
    bool resumed = false;
    // A second holder of the awaited request, which outlives the task.
    std::shared_ptr<HttpRequest> keptRequest;
};

struct Suspension {
    const char* name;
    RequestTask (*start)(Abandoned&);
};

// Also supplies the test name suffix through PrintToStringParamName, so names must be unique and
// made of letters, digits or underscores.
void PrintTo(const Suspension& suspension, std::ostream* out) {
    *out << suspension.name;
}

const std::string heldPath = "/kavelinapp/held.txt";
const std::string answeredPath = "/kavelinapp/answered.txt";

// The request is a temporary kept in the coroutine frame until the co_await ends, so destroying
// the frame drops its last owner.
RequestTask AwaitHeldRequest(Abandoned& test) {
    co_await test.platform.http.Get(server + heldPath);
    test.resumed = true;
}

RequestTask AwaitRequestInFlight(Abandoned& test) {
    co_await test.platform.http.Get(server + answeredPath);
    test.resumed = true;
}

RequestTask AwaitRequestKeptElsewhere(Abandoned& test) {
    // Leaves a second owner, so the request survives the scope and can still complete; its
    // completion must then find no task to resume.
    test.keptRequest = test.platform.http.Get(server + heldPath);
    co_await test.keptRequest;
    test.resumed = true;
}

RequestTask AwaitWait(Abandoned& test) {
    co_await Wait{0.5};
    test.resumed = true;
}

RequestTask AwaitFileRead(Abandoned& test) {
    co_await test.platform.dataDirectory.ReadAsync("x.png");
    test.resumed = true;
}

class AbandonedTask : public ::testing::TestWithParam<Suspension> {};

} // namespace

TEST_P(AbandonedTask, NeverResumesAfterItsScopeIsDestroyed) {
    Abandoned test;
    test.platform.http.Hold(heldPath);
    test.platform.http.Answer(heldPath, "late");
    test.platform.http.Answer(answeredPath, "soon");
    test.platform.dataDirectory.WriteAtomically("x.png", "bytes");
    {
        TaskScope scope(test.platform.clock);
        scope.Start(GetParam().start(test));
        // Proves the task is suspended; had it finished at once, nothing would be abandoned.
        ASSERT_EQ(scope.RunningCount(), 1u);
    }
    const std::size_t othersHolding = test.keptRequest ? 1 : 0;
    EXPECT_EQ(test.platform.http.LiveRequestCount(), othersHolding);

    // Gives what was abandoned its chance to finish: the held answer is released, and the clock
    // passes the 0.5 wait, the file read and the answer in flight.
    test.platform.http.Release(heldPath);
    test.platform.clock.advance(10);

    EXPECT_FALSE(test.resumed);
    EXPECT_EQ(test.platform.clock.PendingCount(), 0u);
    if (test.keptRequest) {
        EXPECT_EQ(test.keptRequest->GetResult().body, "late");
    }
}

INSTANTIATE_TEST_SUITE_P(Suspensions, AbandonedTask,
                         ::testing::Values(Suspension{"HeldRequest", AwaitHeldRequest},
                                           Suspension{"RequestInFlight", AwaitRequestInFlight},
                                           Suspension{"RequestKeptElsewhere", AwaitRequestKeptElsewhere},
                                           Suspension{"Wait", AwaitWait},
                                           Suspension{"FileRead", AwaitFileRead}),
                         testing::PrintToStringParamName());

TEST(AbandonedTaskResources, ScopeReleasesTheRequestAndCancelsTheWakeUp) {
    Abandoned test;
    test.platform.http.Hold(heldPath);
    {
        TaskScope scope(test.platform.clock);
        scope.Start(AwaitHeldRequest(test));
        scope.Start(AwaitWait(test));
        EXPECT_EQ(test.platform.http.LiveRequestCount(), 1u);
        // One entry for two suspended tasks: it belongs to the wait, as a held request has nothing
        // scheduled.
        EXPECT_EQ(test.platform.clock.PendingCount(), 1u);
    }
    EXPECT_EQ(test.platform.http.LiveRequestCount(), 0u);
    EXPECT_EQ(test.platform.clock.PendingCount(), 0u);
    // Zero because the held request went with its task.
    EXPECT_EQ(test.platform.http.Release(heldPath), 0u);
}
