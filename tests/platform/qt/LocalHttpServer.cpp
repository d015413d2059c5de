#include "platform/qt/LocalHttpServer.h"

LocalHttpServer::LocalHttpServer(const std::function<void(httplib::Server&)>& addRoutes) {
    addRoutes(server_);
    // Idle connections of a client that is gone must not hold up the shutdown for long.
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0)
        return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() ends only a running loop.
    while (!server_.is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    server_.stop();
    if (thread_.joinable())
        thread_.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}
