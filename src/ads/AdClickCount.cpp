#include "ads/AdClickCount.h"

#include "server/CountListUpload.h"
#include "server/ServerProtocol.h"

#include <string>

RequestTask UpdateAdClickedAmount(HttpClient& http, const Settings& settings, Inserent inserent) {
    // The answer to the post is not examined.
    return RaiseCountOnServer(http, settings, std::string(ServerProtocol::AdClickedAmountsPath),
                              std::string(ServerProtocol::UpdateAdClickedAmountsPath),
                              std::move(inserent.Name));
}
