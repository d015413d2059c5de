#pragma once

#include "contentserver/ConnectionQuota.h"
#include "contentserver/ContentHandler.h"
#include "contentserver/HttpLimits.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The content server's HTTP/1.1 transport: event-driven, one event loop per thread, each connection on
// one loop. Nothing runs while no client sends.
class HttpServer {
public:
    HttpServer(ContentHandler& handler, HttpLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens; the port, or none when the address cannot be used. Port 0 takes a free one.
    std::optional<int> Listen(const std::string& address, int port);
    // Serves on its threads until Stop.
    void Start();
    void Stop();

private:
    void Accept();
    void OnAccepted(boost::asio::ip::tcp::socket socket);

    ContentHandler& handler_;
    const HttpLimits limits_;
    ConnectionQuota quota_;
    // Sessions live in the loops, so the loops end before the quota the sessions' tickets point to.
    std::vector<std::unique_ptr<boost::asio::io_context>> loops_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    std::size_t nextLoop_ = 0;
    std::vector<std::thread> threads_;
};
