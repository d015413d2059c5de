/*
 * Implements a blocking TCP client on plain sockets that sends bytes unchanged and observes how
 * the server ends the connection. The constructor either connects or leaves fd_ at -1, which
 * callers check through connected(). Each wait goes through poll with a time limit, so the recv
 * after it finds data, an end or an error and does not block.
 */
#include "contentserver/RawConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int WaitBoundMilliseconds = 20000;
constexpr int TrickleMilliseconds = 100;

} // namespace

RawConnection::RawConnection(int port, const char* source) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding before connecting sets the address that the server sees. The source port stays 0, so
    // the system picks a free one.
    if (fd_ >= 0 && (::bind(fd_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
                     ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns writing to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test program. send may take only part of the bytes, so the loop goes on
        // with the rest.
        const auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawConnection::ReadUntilClosed() {
    std::string received;
    char chunk[4096];
    pollfd readable{fd_, POLLIN, 0};
    reset_ = false;
    // The bound applies to each wait, not to the whole reading, and starts anew after every chunk.
    while (::poll(&readable, 1, WaitBoundMilliseconds) == 1) {
        const auto got = ::recv(fd_, chunk, sizeof chunk, 0);
        reset_ = got < 0 && errno == ECONNRESET;
        if (got <= 0)
            break;
        received.append(chunk, static_cast<std::size_t>(got));
    }
    return received;
}

bool RawConnection::ClosedByServer() {
    char chunk[4096];
    pollfd readable{fd_, POLLIN, 0};
    while (::poll(&readable, 1, WaitBoundMilliseconds) == 1) {
        const auto got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0)
            return true;
    }
    return false;
}

bool RawConnection::TrickleUntilClosed() {
    char chunk[4096];
    pollfd readable{fd_, POLLIN, 0};
    for (int waited = 0; waited < WaitBoundMilliseconds; waited += TrickleMilliseconds) {
        if (!Send("x"))
            return true;
        // poll is also the pause between two bytes. Data from the server does not end the loop,
        // only an end or error does; 20000 / 100 gives at most 200 rounds.
        if (::poll(&readable, 1, TrickleMilliseconds) == 1 && ::recv(fd_, chunk, sizeof chunk, 0) <= 0)
            return true;
    }
    return false;
}
