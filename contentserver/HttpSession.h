#pragma once

#include "contentserver/ConnectionQuota.h"
#include "contentserver/ContentHandler.h"
#include "contentserver/HttpLimits.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

// One client connection: reads requests one after the other within the deadlines and sizes of
// HttpLimits, answers each through the ContentHandler (HEAD as GET without the body) and logs it.
// Lives as long as one of its operations is pending; all of them run on the socket's executor.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, ConnectionQuota::Ticket ticket, std::string address,
                ContentHandler& handler, const HttpLimits& limits);

    void Start();

private:
    using Error = boost::beast::error_code;

    // Which deadline runs: the keep-alive wait, the header's or the body's.
    enum class Phase { Idle, Header, Body };

    void AwaitRequest();
    void Read();
    void Parse();
    void Answer();
    void Refuse(int status);
    void Send(bool keepAlive);
    void OnSent(bool keepAlive, Error error);
    void Linger();
    void Log(std::string_view method, std::string_view target, int status, std::size_t bytes) const;

    boost::beast::tcp_stream stream_;
    ConnectionQuota::Ticket ticket_;
    std::string address_;
    ContentHandler& handler_;
    const HttpLimits& limits_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    Phase phase_ = Phase::Idle;
};
