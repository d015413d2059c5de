#pragma once

#include <cstddef>

// Refused connections that may be closing at once (HttpServer): each holds a descriptor beyond the
// connection limit for a moment, until the client has read its 503 and closed.
inline constexpr std::size_t ClosingRefusals = 256;

// What one client may ask of the HTTP layer. A connection that breaks a limit is answered with the
// fitting status (400, 413, 431) where that can still be said, and closed.
struct HttpLimits {
    // Open connections in all; later ones are answered 503 and closed. Lowered at start to what the
    // process's open-file limit allows.
    std::size_t maxConnections = 10000;
    // Open connections from one client address. Generous: many phones share a carrier's address.
    std::size_t maxConnectionsPerAddress = 256;
    // From a request's first byte to the end of its header, and from there to the end of its body:
    // whole deadlines, so sending a byte now and then does not hold a connection.
    std::size_t headerSeconds = 10;
    std::size_t bodySeconds = 30;
    // How long a kept-alive connection may wait for its next request; also the deadline of each answer.
    std::size_t idleSeconds = 15;
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxHeaderFields = 100;
    // Enforced while the body arrives, chunked or not.
    std::size_t maxBodyBytes = 1024 * 1024;
    // Threads that serve connections; 0 is one per two cores.
    std::size_t threads = 0;
};
