#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The log line of one answered request: method, target, status and body bytes. Form values never
// appear; bytes of the target that are not printable ASCII are shown as "?" and a long target is cut,
// so a request cannot forge or flood log lines.
std::string RequestLogLine(std::string_view method, std::string_view target, int status, std::size_t bytes);
