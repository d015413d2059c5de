#include "platform/sim/SimHttpClient.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

std::string PathOf(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        const auto afterScheme = url.substr(scheme + 3);
        const auto pathStart = afterScheme.find_first_of("/?#");
        url = pathStart == std::string_view::npos ? std::string_view() : afterScheme.substr(pathStart);
    }
    const auto path = url.substr(0, url.find_first_of("?#"));
    return path.empty() ? "/" : std::string(path);
}

HttpResponse Failure(std::string error) {
    return {true, std::move(error), {}};
}

} // namespace

std::shared_ptr<HttpRequest> SimHttpClient::Get(const std::string& url) {
    return Issue({"GET", PathOf(url), {}});
}

std::shared_ptr<HttpRequest> SimHttpClient::Post(const std::string& url, const Form& form) {
    return Issue({"POST", PathOf(url), form});
}

void SimHttpClient::Answer(const std::string& path, std::string body) {
    programs_[path].response = HttpResponse{false, {}, std::move(body)};
}

void SimHttpClient::Fail(const std::string& path, std::string error) {
    programs_[path].response = Failure(std::move(error));
}

void SimHttpClient::Hold(const std::string& path) {
    programs_[path].hold = true;
}

void SimHttpClient::ClearProgram(const std::string& path) {
    programs_.erase(path);
}

std::size_t SimHttpClient::Release(const std::string& path) {
    return CompleteHeldWith(path, [this](const RecordedRequest& request) { return ResponseFor(request); });
}

std::size_t SimHttpClient::CompleteHeld(const std::string& path, const HttpResponse& response) {
    return CompleteHeldWith(path, [&response](const RecordedRequest&) { return response; });
}

std::size_t SimHttpClient::LiveRequestCount() const {
    return static_cast<std::size_t>(
        std::count_if(issued_.begin(), issued_.end(), [](const auto& issued) { return !issued.expired(); }));
}

std::shared_ptr<HttpRequest> SimHttpClient::Issue(RecordedRequest request) {
    requests_.push_back(request);
    auto operation = std::make_shared<HttpRequest>();
    std::erase_if(issued_, [](const auto& issued) { return issued.expired(); });
    issued_.push_back(operation);

    if (reachability_.Current() == Reachability::NotReachable) {
        Deliver(operation, Failure("Network unreachable"));
        return operation;
    }
    if (auto program = programs_.find(request.path); program != programs_.end() && program->second.hold) {
        held_[request.path].push_back({operation, std::move(request)});
        return operation;
    }
    Deliver(operation, ResponseFor(request));
    return operation;
}

void SimHttpClient::Deliver(const std::shared_ptr<HttpRequest>& operation, HttpResponse response) {
    runner_.CallAfter(0, [weak = std::weak_ptr(operation), response = std::move(response)]() mutable {
        if (auto wanted = weak.lock())
            wanted->Complete(std::move(response));
    });
}

HttpResponse SimHttpClient::ResponseFor(const RecordedRequest& request) const {
    if (auto program = programs_.find(request.path); program != programs_.end() && program->second.response)
        return *program->second.response;
    if (responder_) {
        if (auto response = responder_(request))
            return std::move(*response);
    }
    return Failure("Host not found");
}

std::size_t
SimHttpClient::CompleteHeldWith(const std::string& path,
                                const std::function<HttpResponse(const RecordedRequest&)>& responseFor) {
    auto found = held_.find(path);
    if (found == held_.end())
        return 0;
    // Taken out first: a resumed task may make new requests for the same path.
    auto held = std::move(found->second);
    held_.erase(found);
    std::size_t completed = 0;
    for (auto& [operation, request] : held) {
        if (auto wanted = operation.lock()) {
            wanted->Complete(responseFor(request));
            ++completed;
        }
    }
    return completed;
}
