#include "contentserver/HttpSession.h"

#include "contentserver/FormDecoding.h"
#include "contentserver/RequestLog.h"

#include <array>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <iterator>
#include <unistd.h>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::size_t ReadBytes = 16 * 1024;
constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";
// After refusing a request whose body is still arriving, the rest is read and dropped for a moment, so
// closing does not reset the connection before the client has read the refusal. Dropped bytes go to one
// scratch buffer per thread: memory stays the same however much is sent.
constexpr auto LingerTime = std::chrono::seconds(2);

std::chrono::seconds Seconds(std::size_t count) {
    return std::chrono::seconds(static_cast<std::chrono::seconds::rep>(count));
}

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

// The target as sent, without a query string: the app adds none.
std::string_view PathOf(beast::string_view target) {
    return View(target).substr(0, View(target).find('?'));
}

} // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, ConnectionQuota::Ticket ticket, std::string address,
                         ContentHandler& handler, const HttpLimits& limits)
    : stream_(std::move(socket))
    , ticket_(std::move(ticket))
    , address_(std::move(address))
    , handler_(handler)
    , limits_(limits) {}

void HttpSession::Start() {
    AwaitRequest();
}

// Waits for the next request's first bytes under the idle deadline; the header's own deadline starts
// with them, so a kept-alive connection may be quiet longer than a header may take.
void HttpSession::AwaitRequest() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
    parser_->body_limit(limits_.maxBodyBytes);
    if (buffer_.size() > 0) { // the next request came with the last one
        phase_ = Phase::Header;
        stream_.expires_after(Seconds(limits_.headerSeconds));
        return Parse();
    }
    phase_ = Phase::Idle;
    stream_.expires_after(Seconds(limits_.idleSeconds));
    Read();
}

void HttpSession::Read() {
    stream_.async_read_some(buffer_.prepare(ReadBytes),
                            [self = shared_from_this()](Error error, std::size_t bytes) {
                                if (error)
                                    return; // closed, reset or out of time: the connection ends
                                self->buffer_.commit(bytes);
                                if (self->phase_ == Phase::Idle) {
                                    self->phase_ = Phase::Header;
                                    self->stream_.expires_after(Seconds(self->limits_.headerSeconds));
                                }
                                self->Parse();
                            });
}

// Parses what has arrived, then reads on until the request is whole. The parser enforces the header
// and body limits as the bytes come, chunked bodies too; the buffer holds at most one header.
void HttpSession::Parse() {
    Error error;
    while (buffer_.size() > 0 && !parser_->is_done()) {
        const auto used = parser_->put(buffer_.data(), error);
        buffer_.consume(used);
        if (error == http::error::need_more) {
            error = {};
            break;
        }
        if (error || used == 0)
            break;
    }
    if (error == http::error::header_limit)
        return Refuse(431);
    if (error == http::error::body_limit)
        return Refuse(413);
    if (error)
        return Refuse(400);
    if (phase_ == Phase::Header && parser_->is_header_done()) {
        phase_ = Phase::Body;
        const auto& request = parser_->get();
        if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > limits_.maxHeaderFields)
            return Refuse(431);
        if (!parser_->is_done()) {
            stream_.expires_after(Seconds(limits_.bodySeconds));
            if (beast::iequals(request[http::field::expect], "100-continue"))
                return net::async_write(stream_, net::buffer(ContinueLine.data(), ContinueLine.size()),
                                        [self = shared_from_this()](Error failed, std::size_t) {
                                            if (!failed)
                                                self->Read();
                                        });
        }
    }
    if (parser_->is_done())
        return Answer();
    Read();
}

void HttpSession::Answer() {
    auto& request = parser_->get();
    const bool isHead = request.method() == http::verb::head;
    ContentRequest content;
    content.method = isHead ? "GET" : std::string(View(request.method_string()));
    content.target = std::string(PathOf(request.target()));
    content.bodyBytes = request.body().size();
    // Only the body's fields: a query string must not stand in for a posted credential.
    if (View(request[http::field::content_type]).starts_with("application/x-www-form-urlencoded")) {
        auto form = DecodeForm(request.body());
        if (!form)
            return Refuse(400);
        content.form = std::move(*form);
    }
    auto answer = handler_.Handle(content);
    Log(View(request.method_string()), content.target, answer.status, answer.body.size());

    response_ = {};
    response_.version(request.version());
    response_.result(static_cast<unsigned>(answer.status));
    response_.set(http::field::content_type, answer.contentType);
    response_.body() = std::move(answer.body);
    response_.prepare_payload();
    if (isHead)
        response_.body().clear(); // the length stays the GET's
    Send(request.keep_alive());
}

void HttpSession::Refuse(int status) {
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
    const bool headerRead = parser_ && parser_->is_header_done();
    Log(headerRead ? View(parser_->get().method_string()) : "-",
        headerRead ? PathOf(parser_->get().target()) : "-", status, reason.size());
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(status));
    response_.set(http::field::content_type, "text/plain; charset=utf-8");
    response_.body() = std::string(reason);
    response_.prepare_payload();
    // What follows in the stream cannot be told apart from the refused request.
    Send(false);
}

void HttpSession::Send(bool keepAlive) {
    response_.keep_alive(keepAlive);
    stream_.expires_after(Seconds(limits_.idleSeconds));
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](Error error, std::size_t) {
        self->OnSent(keepAlive, error);
    });
}

void HttpSession::OnSent(bool keepAlive, Error error) {
    if (error)
        return;
    if (keepAlive)
        return AwaitRequest();
    Error ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(LingerTime);
    Linger();
}

void HttpSession::Linger() {
    static thread_local std::array<char, 16 * 1024> dropped;
    stream_.async_read_some(net::buffer(dropped), [self = shared_from_this()](Error error, std::size_t) {
        if (!error)
            self->Linger();
    });
}

void HttpSession::Log(std::string_view method, std::string_view target, int status, std::size_t bytes) const {
    // One write per line, so the lines of concurrent connections never mix.
    const auto line = address_ + " " + RequestLogLine(method, target, status, bytes) + "\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}
