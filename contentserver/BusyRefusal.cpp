#include "contentserver/BusyRefusal.h"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <memory>
#include <string_view>

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Error = boost::system::error_code;

namespace {

constexpr std::string_view BusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Reading what has come is bounded, so a client that sends without end does not hold the acceptor.
constexpr std::size_t MaxDroppedAtOnce = 64 * 1024;
constexpr auto ClosingTime = std::chrono::seconds(2);

// Dropped bytes go to one scratch buffer per thread: memory stays the same however much is sent.
net::mutable_buffer Scratch() {
    static thread_local std::array<char, 16 * 1024> dropped;
    return net::buffer(dropped);
}

// Reads and drops what the client has sent, without waiting for more.
void DropWhatHasCome(tcp::socket& socket) {
    Error error;
    for (std::size_t dropped = 0; dropped < MaxDroppedAtOnce;) {
        const auto bytes = socket.read_some(Scratch(), error);
        if (error || bytes == 0)
            return;
        dropped += bytes;
    }
}

// Drops what else comes until the client closes or the deadline passes; holds its place until then.
class Closing : public std::enable_shared_from_this<Closing> {
public:
    Closing(tcp::socket socket, ConnectionQuota::Ticket place)
        : socket_(std::move(socket))
        , deadline_(socket_.get_executor())
        , place_(std::move(place)) {}

    void Start() {
        deadline_.expires_after(ClosingTime);
        deadline_.async_wait([self = shared_from_this()](Error error) {
            if (!error)
                self->socket_.close();
        });
        Drop();
    }

private:
    void Drop() {
        socket_.async_read_some(Scratch(), [self = shared_from_this()](Error error, std::size_t) {
            if (error) {
                self->deadline_.cancel();
                return;
            }
            self->Drop();
        });
    }

    tcp::socket socket_;
    net::steady_timer deadline_;
    ConnectionQuota::Ticket place_;
};

} // namespace

void RefuseBusy(tcp::socket socket, ConnectionQuota::Ticket closing) {
    Error error;
    socket.non_blocking(true, error);
    DropWhatHasCome(socket);
    // A fresh socket's send buffer takes this whole; the client learns why before the close.
    socket.write_some(net::buffer(BusyAnswer.data(), BusyAnswer.size()), error);
    socket.shutdown(tcp::socket::shutdown_send, error);
    if (!closing)
        return;
    const auto executor = socket.get_executor();
    auto rest = std::make_shared<Closing>(std::move(socket), std::move(closing));
    net::dispatch(executor, [rest = std::move(rest)] { rest->Start(); });
}
