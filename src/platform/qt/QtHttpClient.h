#pragma once

#include "platform/HttpClient.h"
#include "platform/qt/QtHttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// HTTP on a QNetworkAccessManager. Requests complete on the thread that made the client, the app's UI
// thread. A transfer that exchanges no data for the time-out, that is not complete by the deadline, or
// whose body grows beyond the size limit, fails like any other failure.
class QtHttpClient : public HttpClient {
public:
    QtHttpClient(double transferTimeoutSeconds, std::size_t responseSizeLimit, double deadlineSeconds);
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form) override;

    // Requests made from Hold on wait until SendHeld, which sends them in the order they were made; one
    // let go of before is never sent. The first request sets up TLS, which takes a noticeable part of
    // the start-up, so the app holds its requests until its first frame is on the screen. They are sent
    // after `atMost` in any case: a window that never draws would otherwise keep them forever.
    void Hold(std::chrono::milliseconds atMost);
    void SendHeld();

private:
    using Sender = std::function<QNetworkReply*()>;

    std::shared_ptr<HttpRequest> Dispatch(Sender send);
    QNetworkRequest RequestFor(const std::string& url) const;

    // Deleting the manager deletes the replies still running; their requests then never complete.
    QNetworkAccessManager manager_;
    QtHttpRequest::Limits limits_;
    bool holding_ = false;
    std::vector<std::pair<std::weak_ptr<QtHttpRequest>, Sender>> held_;
};
