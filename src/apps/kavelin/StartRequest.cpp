#include "StartRequest.h"

namespace {

constexpr std::string_view CallPrefix = "call ";
constexpr std::string_view FrontOnly = "front";

} // namespace

std::string EncodeStartRequest(const StartRequest& request) {
    return request.call ? std::string(CallPrefix) + *request.call : std::string(FrontOnly);
}

StartRequest DecodeStartRequest(std::string_view line) {
    if (line.starts_with(CallPrefix) && line.size() > CallPrefix.size())
        return {std::string(line.substr(CallPrefix.size()))};
    return {};
}
