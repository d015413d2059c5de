#include "contentserver/CounterUpdates.h"

#include "server/ServerProtocol.h"

#include <algorithm>
#include <array>

namespace {

using namespace ServerProtocol;

std::string_view FileName(std::string_view path) {
    return path.substr(Folder.size());
}

// Stricter than reading: the app always posts exactly three numbers.
bool IsInstallationCountText(std::string_view text) {
    return ParseInstallationCount(text).has_value() && std::ranges::count(text, ',') == 2;
}

bool IsCountListText(std::string_view text) {
    return IsCountList(text);
}

const std::array<CounterUpdate, 3> Updates = {{
    {FileName(UpdateDownloadAmountPath), FileName(DownloadAmountPath), IsInstallationCountText},
    {FileName(UpdateAdClickedAmountsPath), FileName(AdClickedAmountsPath), IsCountListText},
    {FileName(UpdateRegionAmountsPath), FileName(RegionAmountsPath), IsCountListText},
}};

} // namespace

const CounterUpdate* FindCounterUpdate(std::string_view fileName) {
    const auto found = std::ranges::find(Updates, fileName, &CounterUpdate::script);
    return found == Updates.end() ? nullptr : &*found;
}
