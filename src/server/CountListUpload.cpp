/*
 * Posts one count for a name to the content server.
 */
#include "server/CountListUpload.h"

#include "server/ServerProtocol.h"

#include <utility>

// As a coroutine it can suspend, so http and settings, held by reference, must outlive the task.
RequestTask RaiseCountOnServer(HttpClient& http, const Settings& settings, std::string incrementPath,
                               std::string name, std::function<void()> counted) {
    const auto form = ServerProtocol::WithField(ServerProtocol::CredentialsForm(settings.uploadCredentials),
                                                ServerProtocol::NameField, std::move(name));
    const HttpResponse response =
        co_await http.Post(ServerProtocol::Url(settings.contentServerBaseUrl, incrementPath), form);
    // An empty counted is skipped, since calling it would throw.
    if (!response.failed && counted)
        counted();
}
