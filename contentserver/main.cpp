// kavelin-contentserver: serves a content folder to the app over HTTP, or seeds a demo folder.
#include "contentserver/ContentHandler.h"
#include "contentserver/DemoContent.h"
#include "contentserver/HttpLimits.h"
#include "contentserver/HttpServer.h"
#include "contentserver/ServerOptions.h"
#include "contentserver/StaleTemporaryFiles.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <pthread.h>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int UsageError = 2;
// Descriptors besides the connections: the listening socket, standard streams, the files being read,
// and the refused connections being closed.
constexpr rlim_t SpareDescriptors = 64 + ClosingRefusals;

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

// Raises the open-file limit as far as the system lets this process, and keeps the connection limit
// within it, so a full server refuses connections with 503 rather than failing to open its files.
HttpLimits WithinDescriptorLimit(HttpLimits limits) {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        return limits;
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    const auto usable = descriptors.rlim_cur > SpareDescriptors ? descriptors.rlim_cur - SpareDescriptors : 1;
    if (limits.maxConnections > usable) {
        std::cerr << "kavelin-contentserver: at most " << usable << " connections (the open-file limit)\n";
        limits.maxConnections = static_cast<std::size_t>(usable);
    }
    return limits;
}

int Serve(const ServerOptions& options) {
    std::string error;
    auto credentials = LoadServerCredentials(options, error);
    if (!credentials) {
        std::cerr << "kavelin-contentserver: " << error << "\n";
        return UsageError;
    }
    const auto folder = options.root / "kavelinapp";
    std::error_code missing;
    if (!std::filesystem::is_directory(folder, missing)) {
        std::cerr << "kavelin-contentserver: no content folder " << folder.string()
                  << " (write one with --seed DIR)\n";
        return UsageError;
    }
    if (const int removed = RemoveStaleTemporaryFiles(folder); removed > 0)
        std::cerr << "kavelin-contentserver: removed " << removed
                  << " temporary files of interrupted updates\n";

    // Blocked before any thread starts, so every thread inherits the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client gone mid-answer must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    const auto limits = WithinDescriptorLimit(options.limits);
    ContentHandler handler(options.root, std::move(*credentials), {limits.maxBodyBytes});
    HttpServer server(handler, limits);
    const auto port = server.Listen(options.bindAddress, options.port);
    if (!port) {
        std::cerr << "kavelin-contentserver: cannot listen on " << options.bindAddress << ":" << options.port
                  << "\n";
        return 1;
    }
    std::cout << "listening on http://" << options.bindAddress << ":" << *port << std::endl;

    server.Start();
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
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
