#pragma once

#include "platform/AppLifecycle.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/NetworkReachability.h"
#include "platform/TaskRunner.h"
#include "platform/UrlOpener.h"
#include "platform/sim/SimHttpClient.h"
#include "platform/sim/SimLog.h"

#include <string>
#include <vector>

// Between the app and a real platform while a script drives it: each keeps what a state dump shows
// and passes everything on, so the app behaves as it does without a script.

class RecordingLog : public Log {
public:
    explicit RecordingLog(Log& next)
        : next_(next) {}

    void Info(std::string_view text) override;
    void Error(std::string_view text) override;

    const std::vector<LogLine>& Lines() const { return lines_; }

private:
    Log& next_;
    std::vector<LogLine> lines_;
};

class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(UrlOpener& next)
        : next_(next) {}

    void OpenUrl(const std::string& url) override;

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    UrlOpener& next_;
    std::vector<std::string> openedUrls_;
};

class RecordingAppLifecycle : public AppLifecycle {
public:
    explicit RecordingAppLifecycle(AppLifecycle& next)
        : next_(next) {}

    void Quit() override;
    void MoveToBackground() override;

    bool HasQuit() const { return hasQuit_; }
    int BackgroundCount() const { return backgroundCount_; }

private:
    AppLifecycle& next_;
    bool hasQuit_ = false;
    int backgroundCount_ = 0;
};

// Records every request, and lets a script take the device off the network: then the app sees no
// connection and every request fails as the simulated network's does, without reaching the real one.
class RecordingNetwork : public HttpClient, public NetworkReachability {
public:
    RecordingNetwork(HttpClient& next, const NetworkReachability& reachability, TaskRunner& runner)
        : next_(next)
        , reachability_(reachability)
        , runner_(runner) {}

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form) override;
    Reachability Current() const override;

    void SetOnline(bool online) { online_ = online; }
    const std::vector<RecordedRequest>& Requests() const { return requests_; }

private:
    std::shared_ptr<HttpRequest> Unreachable();

    HttpClient& next_;
    const NetworkReachability& reachability_;
    TaskRunner& runner_;
    bool online_ = true;
    std::vector<RecordedRequest> requests_;
};

// The recorders a script run puts between the app and the real platform.
struct PlatformRecorders {
    RecordingLog log;
    RecordingUrlOpener urlOpener;
    RecordingAppLifecycle lifecycle;
    RecordingNetwork network;
};
