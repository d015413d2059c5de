/*
 * Turns a StartRequest into one line of text and back, and reads one from a desktop action's name.
 * A call to "144" travels as "call 144", a request without a call as "front". A prefix with
 * nothing after it yields no number, and the text that follows a prefix is not checked here.
 */
#include "StartRequest.h"

namespace {

constexpr std::string_view CallPrefix = "call ";
constexpr std::string_view FrontOnly = "front";
constexpr std::string_view CallAction = "call-";

} // namespace

std::string EncodeStartRequest(const StartRequest& request) {
    return request.call ? std::string(CallPrefix) + *request.call : std::string(FrontOnly);
}

StartRequest DecodeStartRequest(std::string_view line) {
    if (line.starts_with(CallPrefix) && line.size() > CallPrefix.size())
        return {std::string(line.substr(CallPrefix.size()))};
    return {};
}

std::optional<StartRequest> StartRequestOfAction(std::string_view action) {
    if (action.starts_with(CallAction) && action.size() > CallAction.size())
        return StartRequest{std::string(action.substr(CallAction.size()))};
    return std::nullopt;
}
