#include "ads/AdClickCount.h"

#include "server/CountListUpload.h"
#include "server/ServerProtocol.h"

#include <string>
#include <utility>

RequestTask UpdateAdClickedAmount(HttpClient& http, const Settings& settings, Inserent inserent) {
    // The answer to the post is not examined.
    return RaiseCountOnServer(http, settings, std::string(ServerProtocol::IncrementAdClickedAmountPath),
                              std::move(inserent.Name));
}
