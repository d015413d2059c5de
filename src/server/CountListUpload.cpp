#include "server/CountListUpload.h"

#include "server/ServerProtocol.h"

#include <utility>

RequestTask RaiseCountOnServer(HttpClient& http, const Settings& settings, std::string listPath,
                               std::string updatePath, std::string name, std::function<void()> counted) {
    const auto form = ServerProtocol::CredentialsForm(settings.uploadCredentials);
    const auto& base = settings.contentServerBaseUrl;
    std::string countList;
    {
        // The task's own request: let go of as soon as its answer is read.
        const auto request = http.Post(ServerProtocol::Url(base, listPath), form);
        const HttpResponse response = co_await request;
        if (response.failed)
            co_return;
        countList = response.body;
    }
    auto raised = ServerProtocol::CountListWithOneMore(countList, name);
    if (!raised)
        co_return;
    const HttpResponse upload = co_await http.Post(ServerProtocol::Url(base, updatePath),
                                                   ServerProtocol::WithAction(form, std::move(*raised)));
    if (!upload.failed && counted)
        counted();
}
