#pragma once

#include "platform/HttpClient.h"
#include "platform/qt/QtHttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <cstddef>
#include <memory>
#include <string>

// HTTP on a QNetworkAccessManager. Requests complete on the thread that made the client, the app's UI
// thread. A transfer that exchanges no data for the time-out, or whose body grows beyond the size limit,
// fails like any other failure.
class QtHttpClient : public HttpClient {
public:
    QtHttpClient(double transferTimeoutSeconds, std::size_t responseSizeLimit);
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form) override;

private:
    QNetworkRequest RequestFor(const std::string& url) const;

    // Deleting the manager deletes the replies still running; their requests then never complete.
    QNetworkAccessManager manager_;
    QtHttpRequest::Limits limits_;
};
