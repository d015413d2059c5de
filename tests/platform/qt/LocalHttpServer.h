#pragma once

#include <functional>
#include <httplib.h>
#include <string>
#include <thread>

// A cpp-httplib server on a free loopback port, answering from its own thread while the object lives.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& addRoutes);
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    int port_;
    std::thread thread_;
};
