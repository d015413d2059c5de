#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a start of `kavelin` asks of the app: to come to the front and, with `--call`, to call. A start
// on a data folder that another process holds hands it over as one line of text.
struct StartRequest {
    std::optional<std::string> call;

    bool operator==(const StartRequest&) const = default;
};

std::string EncodeStartRequest(const StartRequest& request);
// A line that is no call request asks only for the front.
StartRequest DecodeStartRequest(std::string_view line);
// The request of one of the desktop entry's actions, `call-NUMBER` as its `[Desktop Action call-144]`
// names it, which a launcher activating the app over D-Bus passes on; none for any other name.
std::optional<StartRequest> StartRequestOfAction(std::string_view action);
