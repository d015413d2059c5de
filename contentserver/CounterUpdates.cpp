#include "contentserver/CounterUpdates.h"

#include "server/ServerProtocol.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace {

using namespace ServerProtocol;

std::string_view FileName(std::string_view path) {
    return path.substr(Folder.size());
}

std::string_view TrimmedStart(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Stricter than reading: the app always posts exactly three numbers, none negative.
bool IsInstallationCountText(std::string_view posted, std::string_view /*current*/) {
    const auto counts = ParseInstallationCount(posted);
    return counts && std::ranges::count(posted, ',') == 2 &&
           std::ranges::none_of(*counts, [](long long count) { return count < 0; });
}

// The second non-empty part of a record: its count.
std::string_view CountPart(std::string_view record) {
    int index = 0;
    for (const auto piece : record | std::views::split(',')) {
        const std::string_view part(piece.begin(), piece.end());
        if (!part.empty() && index++ == 1)
            return part;
    }
    return {};
}

// "name,count" with more parts allowed after the count, as the app reads it, and no negative count.
bool IsValidCountRecord(std::string_view record) {
    return IsCountList(record) && !TrimmedStart(CountPart(record)).starts_with('-');
}

bool HoldsRecord(std::string_view list, std::string_view record) {
    for (const auto piece : list | std::views::split(';'))
        if (std::string_view(piece.begin(), piece.end()) == record)
            return true;
    return false;
}

// Every record the post adds or changes is valid; records carried over as stored pass as they are.
bool IsCountListText(std::string_view posted, std::string_view current) {
    return std::ranges::all_of(posted | std::views::split(';'), [current](auto piece) {
        const std::string_view record(piece.begin(), piece.end());
        return record.empty() || IsValidCountRecord(record) || HoldsRecord(current, record);
    });
}

const std::array<CounterUpdate, 3> Updates = {{
    {FileName(UpdateDownloadAmountPath), FileName(DownloadAmountPath), IsInstallationCountText},
    {FileName(UpdateAdClickedAmountsPath), FileName(AdClickedAmountsPath), IsCountListText},
    {FileName(UpdateRegionAmountsPath), FileName(RegionAmountsPath), IsCountListText},
}};

// The operating system's description may be any text; one that names none of the systems raises nothing.
bool IsSystemDescription(std::string_view /*system*/) {
    return true;
}

std::optional<std::string> InstallationCountWithOneMore(std::string_view current, std::string_view system) {
    const auto counts = ParseInstallationCount(current);
    if (!counts)
        return std::nullopt;
    return FormatInstallationCount(RaiseInstallationCount(*counts, system));
}

const std::array<CounterIncrement, 3> Increments = {{
    {FileName(IncrementDownloadAmountPath), FileName(DownloadAmountPath), SystemField, IsSystemDescription,
     InstallationCountWithOneMore},
    {FileName(IncrementAdClickedAmountPath), FileName(AdClickedAmountsPath), NameField, IsCountName,
     CountListWithOneMore},
    {FileName(IncrementRegionAmountPath), FileName(RegionAmountsPath), NameField, IsCountName,
     CountListWithOneMore},
}};

} // namespace

// The increments raise the files that the updates replace.
std::array<std::string_view, 3> CounterFiles() {
    std::array<std::string_view, 3> files;
    std::ranges::transform(Updates, files.begin(), &CounterUpdate::counterFile);
    return files;
}

const CounterUpdate* FindCounterUpdate(std::string_view fileName) {
    const auto found = std::ranges::find(Updates, fileName, &CounterUpdate::script);
    return found == Updates.end() ? nullptr : &*found;
}

const CounterIncrement* FindCounterIncrement(std::string_view fileName) {
    const auto found = std::ranges::find(Increments, fileName, &CounterIncrement::script);
    return found == Increments.end() ? nullptr : &*found;
}
