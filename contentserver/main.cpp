// kavelin-contentserver: serves a content folder to the app over HTTP, or seeds a demo folder.
#include "contentserver/ContentHandler.h"
#include "contentserver/DemoContent.h"
#include "contentserver/RequestLog.h"
#include "contentserver/ServerOptions.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <httplib.h>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace {

constexpr int UsageError = 2;

// The library listens with a backlog of 5; a burst of app starts overflows it and connections get
// reset. Listening again on the bound socket widens the backlog.
class HttpServer : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

// Every route, whatever the path's bytes: the handler decides what is refused.
constexpr const char* AnyPath = R"([\s\S]*)";

// The target as sent, without a query string: the app adds none.
std::string PathOf(const httplib::Request& request) {
    return request.target.substr(0, request.target.find('?'));
}

ContentRequest ToContentRequest(const httplib::Request& request) {
    ContentRequest content;
    content.method = request.method;
    content.target = PathOf(request);
    content.bodyBytes = request.body.size();
    // Only the body's fields: a query string must not stand in for a posted credential.
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        for (auto& [name, value] : fields)
            content.form.push_back({name, value});
    }
    return content;
}

int Seed(const ServerOptions& options) {
    try {
        WriteDemoContent(options.root);
    } catch (const std::exception& failure) {
        std::cerr << "kavelin-contentserver: " << failure.what() << "\n";
        return 1;
    }
    std::cout << "seeded " << options.root.string() << "\n";
    return 0;
}

int Serve(const ServerOptions& options) {
    std::string error;
    auto credentials = LoadServerCredentials(options, error);
    if (!credentials) {
        std::cerr << "kavelin-contentserver: " << error << "\n";
        return UsageError;
    }
    std::error_code missing;
    if (!std::filesystem::is_directory(options.root / "kavelinapp", missing)) {
        std::cerr << "kavelin-contentserver: no content folder " << (options.root / "kavelinapp").string()
                  << " (write one with --seed DIR)\n";
        return UsageError;
    }

    // Blocked before any thread starts, so every thread inherits the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const ContentServerLimits limits;
    ContentHandler handler(options.root, std::move(*credentials), limits);
    HttpServer server;
    server.set_payload_max_length(limits.maxBodyBytes);
    // Headers and body go out in separate writes; without this a kept-alive connection waits for the
    // peer's delayed acknowledgement before every answer.
    server.set_tcp_nodelay(true);
    const auto route = [&handler](const httplib::Request& request, httplib::Response& response) {
        const auto answer = handler.Handle(ToContentRequest(request));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    };
    server.Get(AnyPath, route);
    server.Post(AnyPath, route);
    server.Put(AnyPath, route);
    server.Patch(AnyPath, route);
    server.Delete(AnyPath, route);
    server.Options(AnyPath, route);
    std::mutex logLock;
    server.set_logger([&logLock](const httplib::Request& request, const httplib::Response& response) {
        const auto line =
            RequestLogLine(request.method, PathOf(request), response.status, response.body.size());
        const std::lock_guard lock(logLock);
        std::cerr << request.remote_addr << " " << line << std::endl;
    });

    int port = options.port;
    if (port == 0)
        port = server.bind_to_any_port(options.bindAddress);
    else if (!server.bind_to_port(options.bindAddress, port))
        port = -1;
    if (port <= 0) {
        std::cerr << "kavelin-contentserver: cannot listen on " << options.bindAddress << ":" << options.port
                  << "\n";
        return 1;
    }
    server.WidenBacklog();
    std::cout << "listening on http://" << options.bindAddress << ":" << port << std::endl;

    std::thread listener([&server] { server.listen_after_bind(); });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    listener.join();
    std::cerr << "kavelin-contentserver: stopped\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseServerOptions(arguments, error);
    if (!options) {
        std::cerr << "kavelin-contentserver: " << error << "\n" << ServerUsage;
        return UsageError;
    }
    return options->seed ? Seed(*options) : Serve(*options);
}
