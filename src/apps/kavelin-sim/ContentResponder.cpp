#include "apps/kavelin-sim/ContentResponder.h"

#include <string_view>

namespace {

std::string_view ReasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    default:
        return "Internal Server Error";
    }
}

// The size of the form as the app's client would send it, urlencoded, for the server's body limit.
std::size_t FormBytes(const Form& form) {
    std::size_t bytes = 0;
    for (const auto& field : form)
        bytes += field.name.size() + field.value.size() + 2;
    return bytes;
}

} // namespace

SimHttpClient::Responder ContentResponder(ContentHandler& handler, std::string baseUrl) {
    return [&handler,
            baseUrl = std::move(baseUrl)](const RecordedRequest& request) -> std::optional<HttpResponse> {
        const auto answer =
            handler.Handle({request.method, request.path, request.form, FormBytes(request.form)});
        if (answer.status >= 400)
            // The words the real client uses for a refused request.
            return HttpResponse{true,
                                "Error transferring " + baseUrl + request.path +
                                    " - server replied: " + std::string(ReasonPhrase(answer.status)),
                                {}};
        return HttpResponse{false, {}, answer.body};
    };
}
