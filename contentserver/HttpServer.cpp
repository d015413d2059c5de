/*
 * Accepts TCP connections and spreads them over event loops that run on one thread each. Listen
 * comes first, then Start, which queues an accept and launches the threads; after that each accept
 * leads to the next. A connection needs a ticket from the quota to become a session and is
 * otherwise refused as busy. Stop ends the loops and joins their threads.
 */
#include "contentserver/HttpServer.h"

#include "contentserver/BusyRefusal.h"
#include "contentserver/HttpSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <chrono>

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Out of descriptors or memory: accepting again at once would only spin.
constexpr auto AcceptRetry = std::chrono::milliseconds(100);

// By default half the cores: the other half is for nginx's TLS in front of it. More loops than free
// cores only get preempted, which shows as a long tail of slow answers.
std::size_t LoopCount(std::size_t threads) {
    if (threads > 0)
        return threads;
    // hardware_concurrency may be 0 when unknown, and a single core halves to 0; max still leaves
    // one loop. Eight cores give four.
    return std::max(1u, std::thread::hardware_concurrency() / 2);
}

} // namespace

HttpServer::HttpServer(ContentHandler& handler, HttpLimits limits)
    : handler_(handler)
    , limits_(limits)
    , quota_(limits.maxConnections, limits.maxConnectionsPerAddress, ClosingRefusals)
    , loops_([&] {
        std::vector<std::unique_ptr<net::io_context>> loops;
        for (std::size_t i = 0; i < LoopCount(limits.threads); ++i)
            loops.push_back(std::make_unique<net::io_context>(1));
        return loops;
    }())
    , acceptor_(*loops_.front())
    , retry_(*loops_.front()) {}

HttpServer::~HttpServer() {
    Stop();
}

std::optional<int> HttpServer::Listen(const std::string& address, int port) {
    boost::system::error_code error;
    const auto ip = net::ip::make_address(address, error);
    if (error)
        return std::nullopt;
    const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), error);
    if (!error)
        acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor_.bind(endpoint, error);
    if (!error)
        acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (error)
        return std::nullopt;
    // Asked for port 0, the system picks a free one, so the port actually bound is returned.
    return acceptor_.local_endpoint().port();
}

void HttpServer::Start() {
    // Queued before the threads exist; later calls run on the first loop's thread, so nextLoop_
    // needs no lock.
    Accept();
    for (auto& loop : loops_)
        threads_.emplace_back([&loop] {
            // Without the guard, run() would return at once on a loop that has no connection yet,
            // and sockets given to it later would never be served.
            const auto keepRunning = net::make_work_guard(*loop);
            loop->run();
        });
}

void HttpServer::Stop() {
    // All loops are told to stop before the first join, so they wind down together.
    for (auto& loop : loops_)
        loop->stop();
    for (auto& thread : threads_)
        thread.join();
    // Lets Stop run twice, as when the destructor follows an explicit call: the second finds no
    // thread to join.
    threads_.clear();
}

void HttpServer::Accept() {
    // Connections go to the loops in turn; each socket belongs to its loop from the start.
    auto& loop = *loops_[nextLoop_];
    nextLoop_ = (nextLoop_ + 1) % loops_.size();
    acceptor_.async_accept(loop, [this](boost::system::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted)
            return;
        if (error) {
            retry_.expires_after(AcceptRetry);
            retry_.async_wait([this](boost::system::error_code stopped) {
                if (!stopped)
                    Accept();
            });
            return;
        }
        OnAccepted(std::move(socket));
        Accept();
    });
}

void HttpServer::OnAccepted(tcp::socket socket) {
    boost::system::error_code error;
    // Fails when the client has already gone; the socket then closes on return without having
    // taken a place.
    const auto address = socket.remote_endpoint(error).address().to_string();
    if (error)
        return;
    auto ticket = quota_.Admit(address);
    if (!ticket)
        return RefuseBusy(std::move(socket), quota_.AdmitClosingRefusal());
    socket.set_option(tcp::no_delay(true), error);
    const auto executor = socket.get_executor();
    auto session =
        std::make_shared<HttpSession>(std::move(socket), std::move(ticket), address, handler_, limits_);
    // This runs on the acceptor's loop, but the socket may belong to another, so the session is
    // started on the socket's own loop and thread.
    net::dispatch(executor, [session = std::move(session)] { session->Start(); });
}
