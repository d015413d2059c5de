#pragma once

#include "platform/HttpClient.h"

#include <QNetworkReply>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// One request on a QNetworkReply, sent at once or later. It completes on the reply's thread; when its last
// holder lets go first, the reply is aborted and nothing is delivered.
class QtHttpRequest : public HttpRequest, public std::enable_shared_from_this<QtHttpRequest> {
public:
    struct Limits {
        // Set on the QNetworkRequest; here for the failure's text.
        int transferTimeoutMilliseconds;
        std::size_t responseSizeLimit;
        // From the send to the end of the body: data that trickles in keeps the transfer time-out away.
        int deadlineMilliseconds;
    };

    // A request not sent yet: it waits for its reply from Send.
    static std::shared_ptr<QtHttpRequest> Unsent(const Limits& limits);
    ~QtHttpRequest() override;

    // Takes over the reply, which must not have finished yet; once only.
    void Send(QNetworkReply* reply);

private:
    explicit QtHttpRequest(const Limits& limits)
        : limits_(limits) {}

    // Moves what has arrived into the body; false once the body is over the limit.
    bool TakeArrivedBytes();
    void OnReadyRead();
    void OnFinished();
    void OnDeadline();
    // Ends the transfer from this side; the failure says why.
    void Abort(std::string reason);
    HttpResponse TakeResponse();

    // Null until sent, once finished, or when the manager deleted its replies first.
    QPointer<QNetworkReply> reply_;
    Limits limits_;
    std::string body_;
    // Why this side aborted the transfer; Qt would only say it was cancelled.
    std::optional<std::string> abortReason_;
};
