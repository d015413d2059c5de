/*
 * Tests a simulated HTTP client that answers from a program keyed by path instead of using a
 * network. A request is recorded when it is made, and its result arrives when the virtual clock
 * runs, or, for a held path, when the test releases it. The tests cover the order of these steps,
 * the ways a request can fail, and the rule that a request lives only as long as somebody keeps
 * its pointer.
 */
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class SimHttpClientTest : public ::testing::Test {
protected:
    std::shared_ptr<HttpRequest> Get(const std::string& path) { return platform.http.Get(server + path); }
    std::shared_ptr<HttpRequest> Post(const std::string& path, const Form& form = {}) {
        return platform.http.Post(server + path, form);
    }

    // Programs and records use the path alone; the host and port only show up again in the message
    // for an error status.
    const std::string server = "https://content.test:8443";
    SimPlatform platform;
};

void ExpectBody(const std::shared_ptr<HttpRequest>& request, const std::string& body) {
    // The result is looked at only once the request is done. A failed ASSERT ends this helper, not
    // the test that called it.
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->GetResult().failed) << request->GetResult().error;
    EXPECT_EQ(request->GetResult().body, body);
}

void ExpectFailure(const std::shared_ptr<HttpRequest>& request, const std::string& error) {
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->GetResult().failed);
    EXPECT_EQ(request->GetResult().error, error);
}

} // namespace

TEST_F(SimHttpClientTest, RecordsMethodPathAndOrderedFormOfEveryRequest) {
    // The returned requests are thrown away at once, and still each of them is recorded.
    platform.http.Get("http://content.test/kavelinapp/downloadamount.txt");
    platform.http.Post("https://content.test:8443/kavelinapp/updatedownloadamount.php?debug=1#top",
                       {{"username", "kavelin"}, {"password", "pw"}, {"action", "17"}});
    // The slash inside the query must not be taken for the start of a path; a URL without a path
    // is recorded as "/".
    platform.http.Post("http://content.test?path=/not/this", {});
    platform.http.Get("http://content.test");
    platform.reachability.Set(Reachability::NotReachable);
    // Recorded although the network is unreachable, with the space and the umlaut left unescaped.
    platform.http.Get("http://content.test/kavelinapp/Bäckerei Maier.png");

    // Query and fragment are cut off, so "updatedownloadamount.php?debug=1#top" is matched by its
    // plain path, and the form keeps its order.
    EXPECT_EQ(platform.http.Requests(), (std::vector<RecordedRequest>{
                                            {"GET", "/kavelinapp/downloadamount.txt", {}},
                                            {"POST",
                                             "/kavelinapp/updatedownloadamount.php",
                                             {{"username", "kavelin"}, {"password", "pw"}, {"action", "17"}}},
                                            {"POST", "/", {}},
                                            {"GET", "/", {}},
                                            {"GET", "/kavelinapp/Bäckerei Maier.png", {}},
                                        }));
}

TEST_F(SimHttpClientTest, ProgrammedAnswersArriveThroughTheClockOnly) {
    platform.http.Answer("/kavelinapp/regionen.txt", "1;Salzburg");
    platform.http.Fail("/kavelinapp/inserenten.txt", "Connection refused");
    const auto answered = Post("/kavelinapp/regionen.txt");
    const auto failed = Post("/kavelinapp/inserenten.txt");
    // Nothing is programmed for this path and no responder is set, which ends in "Host not found".
    const auto unknown = Post("/kavelinapp/updatenumber.txt");
    EXPECT_FALSE(answered->IsDone());
    EXPECT_FALSE(failed->IsDone());
    EXPECT_FALSE(unknown->IsDone());

    // Answers are due immediately but need this call; no virtual time has to pass.
    platform.clock.RunDue();

    ExpectBody(answered, "1;Salzburg");
    ExpectFailure(failed, "Connection refused");
    ExpectFailure(unknown, "Host not found");
}

TEST_F(SimHttpClientTest, ResponderAnswersPathsWithoutAProgram) {
    std::vector<RecordedRequest> seen;
    platform.http.SetResponder([&](const RecordedRequest& request) -> std::optional<HttpResponse> {
        seen.push_back(request);
        // This check must stay before the form is read: the GET for this path has no form, and
        // at(0) would throw on it. Returning nothing leaves the request without an answer.
        if (request.path == "/kavelinapp/unknown.txt")
            return std::nullopt;
        return HttpResponse{false, {}, request.method + " " + request.form.at(0).value};
    });
    platform.http.Answer("/kavelinapp/programmed.txt", "programmed");

    const auto byResponder = Post("/kavelinapp/updatenumber.txt", {{"username", "kavelin"}});
    const auto programmed = Post("/kavelinapp/programmed.txt", {{"username", "kavelin"}});
    const auto refused = Get("/kavelinapp/unknown.txt");
    platform.clock.RunDue();

    ExpectBody(byResponder, "POST kavelin");
    ExpectBody(programmed, "programmed");
    ExpectFailure(refused, "Host not found");
    // Three requests, but the responder saw two: a programmed path is answered without asking it.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SimHttpClientTest, HeldRequestsCompleteWhenTheTestSays) {
    const std::string path = "/kavelinapp/Kavelin.png";
    platform.http.Answer(path, "png bytes");
    platform.http.Hold(path);
    const auto first = Post(path);
    const auto second = Post(path);
    auto dropped = Post(path);
    // Time alone does not answer a held request.
    platform.clock.advance(60);
    EXPECT_FALSE(first->IsDone());
    dropped.reset();

    // Two, not three: the dropped request no longer waits. Releasing completes the requests at
    // once, without running the clock.
    EXPECT_EQ(platform.http.Release(path), 2u);
    ExpectBody(first, "png bytes");
    ExpectBody(second, "png bytes");

    // The hold outlasts the release, so a new request to the path waits again.
    const auto third = Post(path);
    // Completes the waiting request with the result given here, a failure, although an answer is
    // programmed.
    EXPECT_EQ(platform.http.CompleteHeld(path, {true, "Timed out", {}}), 1u);
    ExpectFailure(third, "Timed out");
    EXPECT_EQ(platform.http.Release(path), 0u);
}

TEST_F(SimHttpClientTest, ClearProgramEndsHoldAndAnswerForNewRequestsOnly) {
    const std::string path = "/kavelinapp/regionen.txt";
    platform.http.Answer(path, "old");
    platform.http.Hold(path);
    const auto heldBefore = Post(path);

    // Removes the answer and the hold, but the request already held goes on waiting.
    platform.http.ClearProgram(path);
    const auto after = Post(path);
    platform.clock.RunDue();

    ExpectFailure(after, "Host not found");
    EXPECT_FALSE(heldBefore->IsDone());
    platform.http.Release(path);
    // The answer is looked up at the release, not when the request was made, so the old text is
    // gone for this one too.
    ExpectFailure(heldBefore, "Host not found");
}

TEST_F(SimHttpClientTest, UnreachableNetworkFailsEveryRequest) {
    platform.http.Answer("/kavelinapp/a.txt", "A");
    platform.http.Hold("/kavelinapp/held.txt");
    platform.reachability.Set(Reachability::NotReachable);
    const auto answered = Get("/kavelinapp/a.txt");
    // Without a network the hold has no effect: the request fails instead of waiting.
    const auto held = Get("/kavelinapp/held.txt");
    platform.clock.RunDue();

    ExpectFailure(answered, "Network unreachable");
    ExpectFailure(held, "Network unreachable");

    platform.reachability.Set(Reachability::ReachableViaCarrierDataNetwork);
    // The programmed answer outlasts the outage, so the same path works again without new setup.
    const auto again = Get("/kavelinapp/a.txt");
    platform.clock.RunDue();
    ExpectBody(again, "A");
}

TEST_F(SimHttpClientTest, RequestNobodyHoldsIsDropped) {
    platform.http.Answer("/kavelinapp/a.txt", "A");
    auto kept = Get("/kavelinapp/a.txt");
    // Nobody keeps this request, so it is gone by the end of the statement and the count below is
    // 1.
    Get("/kavelinapp/a.txt");
    EXPECT_EQ(platform.http.LiveRequestCount(), 1u);

    platform.clock.RunDue();
    // A finished request still counts as live as long as its pointer is held.
    EXPECT_EQ(platform.http.LiveRequestCount(), 1u);
    kept.reset();
    EXPECT_EQ(platform.http.LiveRequestCount(), 0u);
}

TEST_F(SimHttpClientTest, AHeldRequestFailsWhenItsTimeOutEndsAndARelease) {
    const std::string path = "/kavelinapp/Optik.png";
    platform.http.SetTimeout(30);
    platform.http.Answer(path, "png bytes");
    platform.http.Hold(path);
    const auto stalled = Post(path);
    platform.clock.advance(10);
    // Each request has its own time-out: the first began at 0 and ends at 30, this one begins at
    // 10 and would end at 40.
    const auto later = Post(path);
    platform.clock.advance(19.9);
    EXPECT_FALSE(stalled->IsDone());

    // 10 + 19.9 + 0.1 reaches exactly 30, so the limit itself already counts as timed out.
    platform.clock.advance(0.1);
    ExpectFailure(stalled, "Operation timed out");
    EXPECT_FALSE(later->IsDone());
    // A release answers the one still waiting, and cancels its time-out.
    EXPECT_EQ(platform.http.Release(path), 1u);
    ExpectBody(later, "png bytes");
    // A time-out left behind would still be pending on the clock.
    EXPECT_EQ(platform.clock.PendingCount(), 0u);
}

// Silence ends at the time-out or the deadline, whichever is first; a trickle only at the deadline.
TEST_F(SimHttpClientTest, HeldAndTricklingRequestsFailAtTheirTimeOutOrDeadline) {
    struct Row {
        const char* title;
        bool trickles;
        double timeout;
        double deadline;
        // Seconds from the request to its failure; 0 marks the row that never fails by itself.
        double failsAfter;
        std::string error;
    };
    const Row rows[] = {
        {"silent, time-out first", false, 10, 30, 10, "Operation timed out"},
        {"silent, deadline first", false, 30, 10, 10, "Request not complete within 10000 ms"},
        {"trickling", true, 10, 30, 30, "Request not complete within 30000 ms"},
        {"trickling without a deadline", true, 10, 0, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // Each row gets its own path, because the client is shared and earlier programs stay in
        // place.
        const std::string path = std::string("/kavelinapp/") + row.title + ".png";
        // Both limits are set before the request is made. A deadline of 0 means none.
        platform.http.SetTimeout(row.timeout);
        platform.http.SetDeadline(row.deadline);
        platform.http.Answer(path, "png bytes");
        if (row.trickles)
            platform.http.Trickle(path);
        else
            platform.http.Hold(path);
        const auto request = Post(path);
        if (row.failsAfter == 0) {
            // A hundred times the time-out of 10: as long as data trickles in, silence never lasts
            // long enough to end the request.
            platform.clock.advance(1000);
            EXPECT_FALSE(request->IsDone());
            EXPECT_EQ(platform.http.Release(path), 1u);
            ExpectBody(request, "png bytes");
            continue;
        }
        // Checks both sides of the limit. With a deadline of 10 the request is still open at 9.9
        // and fails at 10, and the message gives the limit as 10000 ms.
        platform.clock.advance(row.failsAfter - 0.1);
        EXPECT_FALSE(request->IsDone());
        platform.clock.advance(0.1);
        ExpectFailure(request, row.error);
    }
}

TEST_F(SimHttpClientTest, BodiesOverTheSizeLimitAndErrorStatusesFail) {
    // The limit is inclusive: four bytes pass and five fail.
    platform.http.SetMaxResponseBytes(4);
    platform.http.Answer("/kavelinapp/small.txt", "1234");
    platform.http.Answer("/kavelinapp/large.txt", "12345");
    platform.http.Answer("/kavelinapp/held.txt", "12345");
    // Shows that the size limit also applies to an answer given by a release.
    platform.http.Hold("/kavelinapp/held.txt");
    platform.http.FailWithStatus("/kavelinapp/missing.txt", 404);
    const auto small = Post("/kavelinapp/small.txt");
    const auto large = Post("/kavelinapp/large.txt");
    const auto held = Post("/kavelinapp/held.txt");
    const auto missing = Post("/kavelinapp/missing.txt");
    platform.clock.RunDue();
    // The held request is not finished by the clock and needs its own release before the checks.
    platform.http.Release("/kavelinapp/held.txt");

    ExpectBody(small, "1234");
    ExpectFailure(large, "Response body larger than 4 bytes");
    ExpectFailure(held, "Response body larger than 4 bytes");
    // An error status fails the request with a message that names the full URL, server and port
    // included, and the status text instead of the number 404.
    ExpectFailure(missing, "Error transferring https://content.test:8443/kavelinapp/missing.txt - server "
                           "replied: Not Found");
}
