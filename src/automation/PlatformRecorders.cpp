/*
 * Notes what the app asks of the log, the URL opener, the lifecycle and the network, then hands
 * the call to the real one. While the device is set offline, requests are still noted but get a
 * failed answer made here.
 */
#include "automation/PlatformRecorders.h"

void RecordingLog::Info(std::string_view text) {
    lines_.push_back({"info", std::string(text)});
    next_.Info(text);
}

void RecordingLog::Error(std::string_view text) {
    lines_.push_back({"error", std::string(text)});
    next_.Error(text);
}

void RecordingUrlOpener::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    next_.OpenUrl(url);
}

void RecordingAppLifecycle::Quit() {
    // Set before the call goes on, so the flag holds even if the real Quit does not return.
    hasQuit_ = true;
    next_.Quit();
}

void RecordingAppLifecycle::MoveToBackground() {
    ++backgroundCount_;
    next_.MoveToBackground();
}

std::shared_ptr<HttpRequest> RecordingNetwork::Get(const std::string& url) {
    // Noted before the online check, so requests made offline show up too.
    requests_.push_back({"GET", RequestPath(url), {}});
    return online_ ? next_.Get(url) : Unreachable();
}

std::shared_ptr<HttpRequest> RecordingNetwork::Post(const std::string& url, const Form& form) {
    requests_.push_back({"POST", RequestPath(url), form});
    return online_ ? next_.Post(url, form) : Unreachable();
}

Reachability RecordingNetwork::Current() const {
    return online_ ? reachability_.Current() : Reachability::NotReachable;
}

std::shared_ptr<HttpRequest> RecordingNetwork::Unreachable() {
    auto request = std::make_shared<HttpRequest>();
    CompleteLater(runner_, request, {true, std::string(NetworkUnreachableError), {}});
    return request;
}
