/*
 * Plays the network for the app without any real connection. Issue records each request and then
 * takes one of three paths: it fails when the device is unreachable, is parked in held_ when its
 * path is held or trickling, or is answered by ResponseFor. Parked requests end through
 * CompleteHeldWith or TimeOut, and both take them out of held_ before completing them. Requests
 * are kept as weak pointers throughout, so the client never keeps one alive, and an abandoned one
 * simply gets no answer.
 */
#include "platform/sim/SimHttpClient.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

HttpResponse Failure(std::string error) {
    return {true, std::move(error), {}};
}

std::string ReasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Error " + std::to_string(status);
    }
}

// Compares which request the pointers share rather than what they point to, so it still tells
// requests apart after they have expired, when lock() would give null for both.
bool IsSameOperation(const std::weak_ptr<HttpRequest>& a, const std::weak_ptr<HttpRequest>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

std::string RequestPath(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        const auto afterScheme = url.substr(scheme + 3);
        const auto pathStart = afterScheme.find_first_of("/?#");
        url = pathStart == std::string_view::npos ? std::string_view() : afterScheme.substr(pathStart);
    }
    const auto path = url.substr(0, url.find_first_of("?#"));
    return path.empty() ? "/" : std::string(path);
}

void CompleteLater(TaskRunner& runner, const std::shared_ptr<HttpRequest>& request, HttpResponse response) {
    // Captured weakly so that the pending call does not keep an abandoned request alive.
    runner.CallAfter(0, [weak = std::weak_ptr(request), response = std::move(response)]() mutable {
        if (auto wanted = weak.lock())
            wanted->Complete(std::move(response));
    });
}

std::shared_ptr<HttpRequest> SimHttpClient::Get(const std::string& url) {
    return Issue(url, {"GET", RequestPath(url), {}});
}

std::shared_ptr<HttpRequest> SimHttpClient::Post(const std::string& url, const Form& form) {
    return Issue(url, {"POST", RequestPath(url), form});
}

void SimHttpClient::Answer(const std::string& path, std::string body) {
    // Response and status replace each other, so the latest of Answer, Fail and FailWithStatus
    // wins. The hold and trickle flags stay as they are, so a held path can be given its answer
    // before Release.
    programs_[path].status.reset();
    programs_[path].response = HttpResponse{false, {}, std::move(body)};
}

void SimHttpClient::Fail(const std::string& path, std::string error) {
    programs_[path].status.reset();
    programs_[path].response = Failure(std::move(error));
}

void SimHttpClient::FailWithStatus(const std::string& path, int status) {
    programs_[path].response.reset();
    // Only the status is stored, because the error text needs the URL of the request that will
    // fail.
    programs_[path].status = status;
}

void SimHttpClient::Hold(const std::string& path) {
    programs_[path].hold = true;
}

void SimHttpClient::Trickle(const std::string& path) {
    programs_[path].trickle = true;
}

void SimHttpClient::ClearProgram(const std::string& path) {
    programs_.erase(path);
}

std::size_t SimHttpClient::Release(const std::string& path) {
    // The answer is looked up now, not when the request was made, so a program set in the meantime
    // applies.
    return CompleteHeldWith(path,
                            [this](const HeldRequest& held) { return ResponseFor(held.request, held.url); });
}

std::size_t SimHttpClient::CompleteHeld(const std::string& path, const HttpResponse& response) {
    return CompleteHeldWith(path, [&response](const HeldRequest&) { return response; });
}

std::size_t SimHttpClient::LiveRequestCount() const {
    return static_cast<std::size_t>(
        std::count_if(issued_.begin(), issued_.end(), [](const auto& issued) { return !issued.expired(); }));
}

std::shared_ptr<HttpRequest> SimHttpClient::Issue(const std::string& url, RecordedRequest request) {
    requests_.push_back(request);
    auto operation = std::make_shared<HttpRequest>();
    // Drops expired entries so that the list does not grow with the number of requests made.
    std::erase_if(issued_, [](const auto& issued) { return issued.expired(); });
    issued_.push_back(operation);

    // Comes before the programs: without a connection even a held path fails rather than waits.
    if (reachability_.Current() == Reachability::NotReachable) {
        Deliver(operation, Failure(std::string(NetworkUnreachableError)));
        return operation;
    }
    if (auto program = programs_.find(request.path);
        program != programs_.end() && (program->second.hold || program->second.trickle)) {
        const auto timeout = ScheduleTimeOut(request, operation, !program->second.trickle);
        // The path is read as the key before the request is moved from, as C++17 evaluates the
        // object of a call before its arguments.
        held_[request.path].push_back({operation, std::move(request), url, timeout});
        return operation;
    }
    Deliver(operation, ResponseFor(request, url));
    return operation;
}

void SimHttpClient::Deliver(const std::shared_ptr<HttpRequest>& operation, HttpResponse response) {
    CompleteLater(runner_, operation, WithinSizeLimit(std::move(response)));
}

TaskRunner::CallId SimHttpClient::ScheduleTimeOut(const RecordedRequest& request,
                                                  const std::shared_ptr<HttpRequest>& operation,
                                                  bool isSilent) {
    const bool timesOut = isSilent && timeoutSeconds_ > 0;
    // With a time-out of 10 and a deadline of 5, the request fails after 5 seconds with "5000 ms"
    // in its error. When both are equal, the time-out is reported. A trickling request is not
    // silent, so with a time-out of 10 and a deadline of 30 it fails after 30.
    const bool deadlineFirst = deadlineSeconds_ > 0 && (!timesOut || deadlineSeconds_ < timeoutSeconds_);
    if (!timesOut && !deadlineFirst)
        return 0;
    const double seconds = deadlineFirst ? deadlineSeconds_ : timeoutSeconds_;
    auto error = deadlineFirst
                     ? "Request not complete within " +
                           std::to_string(static_cast<long long>(deadlineSeconds_ * 1000 + 0.5)) + " ms"
                     : std::string("Operation timed out");
    return runner_.CallAfter(seconds,
                             [this, path = request.path, weak = std::weak_ptr(operation),
                              error = std::move(error)]() mutable { TimeOut(path, weak, std::move(error)); });
}

void SimHttpClient::TimeOut(const std::string& path, const std::weak_ptr<HttpRequest>& operation,
                            std::string error) {
    // Taken out before completing: the resumed task may make new requests for the same path.
    if (auto found = held_.find(path); found != held_.end())
        std::erase_if(found->second, [&operation](const HeldRequest& held) {
            return IsSameOperation(held.operation, operation);
        });
    if (auto wanted = operation.lock())
        wanted->Complete(Failure(std::move(error)));
}

// Looks for a programmed response, then a programmed status, then the responder. A program that
// only holds or trickles has neither of the first two, so its requests also reach the responder.
// The responder may decline by returning nothing, which ends in "Host not found".
HttpResponse SimHttpClient::ResponseFor(const RecordedRequest& request, const std::string& url) const {
    if (auto program = programs_.find(request.path); program != programs_.end()) {
        if (program->second.response)
            return *program->second.response;
        if (program->second.status)
            return Failure("Error transferring " + url +
                           " - server replied: " + ReasonPhrase(*program->second.status));
    }
    if (responder_) {
        if (auto response = responder_(request))
            return std::move(*response);
    }
    return Failure("Host not found");
}

HttpResponse SimHttpClient::WithinSizeLimit(HttpResponse response) const {
    // Failures pass unchanged, and a body of exactly the limit is accepted: with a limit of 100,
    // 100 bytes pass and 101 fail.
    if (!response.failed && maxResponseBytes_ > 0 && response.body.size() > maxResponseBytes_)
        return Failure("Response body larger than " + std::to_string(maxResponseBytes_) + " bytes");
    return response;
}

std::size_t
SimHttpClient::CompleteHeldWith(const std::string& path,
                                const std::function<HttpResponse(const HeldRequest&)>& responseFor) {
    auto found = held_.find(path);
    if (found == held_.end())
        return 0;
    // Taken out first: a resumed task may make new requests for the same path.
    auto held = std::move(found->second);
    held_.erase(found);
    std::size_t completed = 0;
    for (const auto& each : held) {
        // Without this, the time-out would later complete a request that already has its answer.
        runner_.Cancel(each.timeout);
        // Locked one at a time, as completing one request may make its task let go of a later one.
        // Abandoned requests are not counted: of three held with one dropped, the result is 2.
        if (auto wanted = each.operation.lock()) {
            wanted->Complete(WithinSizeLimit(responseFor(each)));
            ++completed;
        }
    }
    return completed;
}
