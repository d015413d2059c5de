/*
 * Starts GET and POST requests at once or, while holding, later. Get and Post wrap the network
 * call in a Sender, which starts the transfer only when called. Dispatch pairs it with an unsent
 * QtHttpRequest and sends or queues the pair; SendHeld empties the queue.
 */
#include "platform/qt/QtHttpClient.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QByteArray PercentEncoded(const std::string& text) {
    // Everything but the unreserved characters is escaped, so "+", "&" and "=" in a value survive.
    return QByteArray::fromStdString(text).toPercentEncoding();
}

QByteArray UrlEncoded(const Form& form) {
    QByteArray encoded;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (i > 0)
            encoded += '&';
        encoded += PercentEncoded(form[i].name) + '=' + PercentEncoded(form[i].value);
    }
    return encoded;
}

} // namespace

namespace {

// Qt counts times in whole milliseconds; 0 would switch the transfer time-out off.
int Milliseconds(double seconds) {
    // 2.5 s gives 2500; 0.0004 s rounds to 0 and is raised to 1. Clamping before the cast keeps
    // huge values within int.
    return static_cast<int>(std::clamp(std::round(seconds * 1000.0), 1.0, double{INT_MAX}));
}

} // namespace

QtHttpClient::QtHttpClient(double transferTimeoutSeconds, std::size_t responseSizeLimit,
                           double deadlineSeconds)
    : limits_{Milliseconds(transferTimeoutSeconds), responseSizeLimit, Milliseconds(deadlineSeconds)} {}

std::shared_ptr<HttpRequest> QtHttpClient::Get(const std::string& url) {
    return Dispatch([this, request = RequestFor(url)] { return manager_.get(request); });
}

std::shared_ptr<HttpRequest> QtHttpClient::Post(const std::string& url, const Form& form) {
    QNetworkRequest request = RequestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // The body is encoded now, so a held request does not depend on the caller's form.
    return Dispatch([this, request, body = UrlEncoded(form)] { return manager_.post(request, body); });
}

void QtHttpClient::Hold(std::chrono::milliseconds atMost) {
    holding_ = true;
    // Tied to the manager, so it ends with the client.
    QTimer::singleShot(atMost, &manager_, [this] { SendHeld(); });
}

void QtHttpClient::SendHeld() {
    holding_ = false;
    // The list is swapped out first, so when the timer calls this after the app already has,
    // nothing is sent twice.
    for (auto& [request, send] : std::exchange(held_, {}))
        if (const auto stillWanted = request.lock())
            stillWanted->Send(send());
}

std::shared_ptr<HttpRequest> QtHttpClient::Dispatch(Sender send) {
    auto request = QtHttpRequest::Unsent(limits_);
    if (holding_)
        held_.emplace_back(request, std::move(send));
    else
        request->Send(send());
    return request;
}

QNetworkRequest QtHttpClient::RequestFor(const std::string& url) const {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setTransferTimeout(limits_.transferTimeoutMilliseconds);
    return request;
}
