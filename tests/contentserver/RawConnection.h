#pragma once

#include <string>
#include <string_view>

// A plain TCP connection to a loopback port, for requests no HTTP client library would send. Every
// wait is bounded generously, so a server that never answers fails the test instead of hanging it.
class RawConnection {
public:
    // From `source`, any address of 127.0.0.0/8, so a test can act as several clients.
    explicit RawConnection(int port, const char* source = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    // False when the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    // What the server sends until it closes the connection, or until nothing comes for the bound.
    std::string ReadUntilClosed();
    // Whether the last ReadUntilClosed ended in a reset rather than an orderly close.
    bool WasReset() const { return reset_; }
    // Whether the server closed the connection (end of stream or reset) before the bound.
    bool ClosedByServer();
    // Sends one byte every tenth of a second, as a slow client does, until the server closes the
    // connection; false when it is still open at the bound.
    bool TrickleUntilClosed();

private:
    int fd_ = -1;
    bool reset_ = false;
};
