#pragma once

#include "platform/HttpClient.h"
#include "platform/NetworkReachability.h"
#include "platform/TaskRunner.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RecordedRequest {
    std::string method; // "GET" or "POST"
    std::string path;   // the URL without scheme, host, port and query
    Form form;

    bool operator==(const RecordedRequest&) const = default;
};

// How a request fails while the device has no connection.
inline constexpr std::string_view NetworkUnreachableError = "Network unreachable";

// Completes the request through the runner, never inside the call, as an answer from the network would
// arrive; a request nobody holds any more by then is dropped.
void CompleteLater(TaskRunner& runner, const std::shared_ptr<HttpRequest>& request, HttpResponse response);

// The path part of a URL, as requests are recorded and programmed: "/" when it has none.
std::string RequestPath(std::string_view url);

// A scripted network: records every request and answers by path. Answers arrive through the runner,
// never inside Get or Post, so a task awaiting a fresh request always suspends first.
// Only the holders own a request; one they all let go is dropped without an answer.
class SimHttpClient : public HttpClient {
public:
    using Responder = std::function<std::optional<HttpResponse>(const RecordedRequest&)>;

    SimHttpClient(TaskRunner& runner, const NetworkReachability& reachability)
        : runner_(runner)
        , reachability_(reachability) {}
    SimHttpClient(const SimHttpClient&) = delete;
    SimHttpClient& operator=(const SimHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form) override;

    const std::vector<RecordedRequest>& Requests() const { return requests_; }

    // A path's program holds until it is cleared and takes precedence over the responder.
    void Answer(const std::string& path, std::string body);
    void Fail(const std::string& path, std::string error);
    // Fails as a server answering with this status (400 or higher) would, naming the request's URL.
    void FailWithStatus(const std::string& path, int status);
    // Requests for the path wait until Release or CompleteHeld, in silence.
    void Hold(const std::string& path);
    // Requests for the path wait as held ones do, but receive a byte now and then: they never fall
    // silent, so only the deadline ends them.
    void Trickle(const std::string& path);
    // Drops the path's answer and its hold; requests already held stay held.
    void ClearProgram(const std::string& path);
    // Complete the held requests of the path at once, in the order they were made; returns how many
    // were still wanted.
    std::size_t Release(const std::string& path);
    std::size_t CompleteHeld(const std::string& path, const HttpResponse& response);

    // Answers the paths without a program; without one, such requests fail as if the host were unknown.
    void SetResponder(Responder responder) { responder_ = std::move(responder); }

    // A held request still unanswered this many seconds after it was made fails; 0 waits for ever.
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
    // Any held or trickling request not complete this many seconds after it was made fails; 0 waits
    // for ever.
    void SetDeadline(double seconds) { deadlineSeconds_ = seconds; }
    // A body larger than this fails the request; 0 takes any size.
    void SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }

    // Requests made by this client that someone still holds, answered or not.
    std::size_t LiveRequestCount() const;

private:
    struct Program {
        std::optional<HttpResponse> response;
        std::optional<int> status;
        bool hold = false;
        bool trickle = false;
    };
    struct HeldRequest {
        std::weak_ptr<HttpRequest> operation;
        RecordedRequest request;
        std::string url;
        TaskRunner::CallId timeout = 0;
    };

    std::shared_ptr<HttpRequest> Issue(const std::string& url, RecordedRequest request);
    void Deliver(const std::shared_ptr<HttpRequest>& operation, HttpResponse response);
    // The call that fails a held request when its time-out or its deadline comes, whichever is first.
    TaskRunner::CallId ScheduleTimeOut(const RecordedRequest& request,
                                       const std::shared_ptr<HttpRequest>& operation, bool isSilent);
    void TimeOut(const std::string& path, const std::weak_ptr<HttpRequest>& operation, std::string error);
    HttpResponse ResponseFor(const RecordedRequest& request, const std::string& url) const;
    HttpResponse WithinSizeLimit(HttpResponse response) const;
    std::size_t CompleteHeldWith(const std::string& path,
                                 const std::function<HttpResponse(const HeldRequest&)>& responseFor);

    TaskRunner& runner_;
    const NetworkReachability& reachability_;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, Program> programs_;
    std::map<std::string, std::vector<HeldRequest>> held_;
    Responder responder_;
    std::vector<std::weak_ptr<HttpRequest>> issued_;
    double timeoutSeconds_ = 0;
    double deadlineSeconds_ = 0;
    std::size_t maxResponseBytes_ = 0;
};
