#include "ads/AdClickCount.h"

#include "server/ServerProtocol.h"

#include <string>
#include <utility>

RequestTask UpdateAdClickedAmount(HttpClient& http, const Settings& settings, Inserent inserent) {
    const auto form = ServerProtocol::CredentialsForm(settings.uploadCredentials);
    const auto& base = settings.contentServerBaseUrl;
    std::string countList;
    {
        // The task's own request: let go of as soon as its answer is read.
        const auto request = http.Post(ServerProtocol::Url(base, ServerProtocol::AdClickedAmountsPath), form);
        const HttpResponse response = co_await request;
        if (response.failed)
            co_return;
        countList = response.body;
    }
    auto raised = ServerProtocol::CountListWithOneMore(countList, inserent.Name);
    if (!raised)
        co_return;
    co_await http.Post(ServerProtocol::Url(base, ServerProtocol::UpdateAdClickedAmountsPath),
                       ServerProtocol::WithAction(form, std::move(*raised)));
}
