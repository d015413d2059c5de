/*
 * Builds the log line from text the client chose, passing method and target through one filter, so
 * spaces only separate the four fields.
 */
#include "contentserver/RequestLog.h"

namespace {

constexpr std::size_t MaxLoggedTarget = 200;

std::string Printable(std::string_view text) {
    std::string shown;
    // Bytes from 0x80 up become "?" whether char is signed or unsigned.
    for (const char c : text.substr(0, MaxLoggedTarget))
        shown += c > ' ' && c < 0x7f ? c : '?';
    if (text.size() > MaxLoggedTarget)
        shown += "...";
    return shown;
}

} // namespace

std::string RequestLogLine(std::string_view method, std::string_view target, int status, std::size_t bytes) {
    return Printable(method) + " " + Printable(target) + " " + std::to_string(status) + " " +
           std::to_string(bytes);
}
