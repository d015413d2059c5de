#include "platform/qt/QtHttpRequest.h"

#include "platform/qt/TextBodyCharset.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>
#include <utility>

namespace {

std::string TooLarge(std::size_t responseSizeLimit) {
    return "Response larger than " + std::to_string(responseSizeLimit) + " bytes";
}

} // namespace

std::shared_ptr<QtHttpRequest> QtHttpRequest::Unsent(const Limits& limits) {
    return std::shared_ptr<QtHttpRequest>(new QtHttpRequest(limits));
}

void QtHttpRequest::Send(QNetworkReply* reply) {
    reply_ = reply;
    // The reply outlives the request in Qt's hands: the handlers reach the request only while it is held.
    const std::weak_ptr<QtHttpRequest> weak = weak_from_this();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak] {
        if (const auto held = weak.lock())
            held->OnReadyRead();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        if (const auto held = weak.lock())
            held->OnFinished();
    });
    // Tied to the reply, so it goes with it.
    QTimer::singleShot(limits_.deadlineMilliseconds, reply, [weak] {
        if (const auto held = weak.lock())
            held->OnDeadline();
    });
}

QtHttpRequest::~QtHttpRequest() {
    if (!reply_)
        return;
    // abort() emits finished, but the handler finds no holder any more and delivers nothing.
    reply_->abort();
    // The reply may be inside one of its own signals here.
    reply_->deleteLater();
}

bool QtHttpRequest::TakeArrivedBytes() {
    const QByteArray arrived = reply_->readAll();
    body_.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
    return body_.size() <= limits_.responseSizeLimit;
}

void QtHttpRequest::OnReadyRead() {
    if (abortReason_ || TakeArrivedBytes())
        return;
    Abort(TooLarge(limits_.responseSizeLimit));
}

void QtHttpRequest::OnDeadline() {
    if (!reply_ || abortReason_ || reply_->isFinished())
        return;
    Abort("Request not complete within " + std::to_string(limits_.deadlineMilliseconds) + " ms");
}

void QtHttpRequest::Abort(std::string reason) {
    abortReason_ = std::move(reason);
    body_.clear();
    reply_->abort();
}

void QtHttpRequest::OnFinished() {
    // A reply that failed is closed and has nothing left to read.
    if (!abortReason_ && reply_->isOpen() && !TakeArrivedBytes())
        abortReason_ = TooLarge(limits_.responseSizeLimit);
    HttpResponse response = TakeResponse();
    reply_->deleteLater();
    reply_ = nullptr;
    Complete(std::move(response));
}

HttpResponse QtHttpRequest::TakeResponse() {
    if (abortReason_)
        return {true, *abortReason_, {}};
    // The only cancelling not done here is the transfer time-out's.
    if (reply_->error() == QNetworkReply::OperationCanceledError)
        return {true,
                "Transfer timed out: no data for " + std::to_string(limits_.transferTimeoutMilliseconds) +
                    " ms",
                {}};
    if (reply_->error() != QNetworkReply::NoError)
        return {true, reply_->errorString().toStdString(), {}};
    const QString contentType = reply_->header(QNetworkRequest::ContentTypeHeader).toString();
    return {false, {}, TextBodyAsUtf8(std::exchange(body_, {}), contentType.toStdString())};
}
