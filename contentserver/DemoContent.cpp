/*
 * Fills an empty or new content folder with made-up data. One pass over the regions builds the
 * advertiser list as text and writes a banner for each invented advertiser on the way; the lists
 * and counters follow. Each failed step throws, which leaves the files written so far in place.
 */
#include "contentserver/DemoContent.h"

#include "contentserver/AtomicFile.h"
#include "contentserver/BannerPicture.h"
#include "server/ServerProtocol.h"
#include "settings/Settings.h"
#include "storage/BuiltInRegionen.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// A short place name per region Id 1 to 13, to make the invented advertisers' names unique.
constexpr std::array<std::string_view, 13> Places = {
    "Salzburg", "Oberndorf", "Seekirchen", "Vöcklabruck",  "Gmunden", "Tennengau", "Pongau",
    "Lungau",   "Hof",       "Wels",       "Grieskirchen", "Pinzgau", "Kufstein"};

// Plainly invented trades; "Muster" and "Beispiel" mark them as examples.
constexpr std::array<std::string_view, 3> Trades = {"Musterbäckerei", "Beispiel-Optik", "Tischlerei Muster"};

constexpr std::array<BannerColour, 6> Colours = {
    {{200, 60, 50}, {50, 120, 200}, {60, 160, 80}, {220, 160, 40}, {140, 70, 170}, {30, 150, 150}}};

void Write(const std::filesystem::path& file, std::string_view content) {
    if (!ReplaceFileAtomically(file, content))
        throw std::runtime_error("cannot write " + file.string());
}

void WriteBanner(const std::filesystem::path& folder, std::string_view name, BannerColour colour) {
    const auto png = MakeBannerPng(colour);
    if (!png)
        throw std::runtime_error("cannot encode the banner of " + std::string(name));
    Write(folder / (std::string(name) + ".png"), *png);
}

} // namespace

void WriteDemoContent(const std::filesystem::path& root) {
    const auto folder = root / ServerProtocol::Folder.substr(1);
    std::error_code error;
    // A folder that exists but cannot be looked into is refused too, because is_empty returns
    // false on an error.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error))
        throw std::runtime_error(folder.string() + " already holds content");
    // create_directories also returns false when the folder is already there, so only a set error
    // counts as failure.
    if (!std::filesystem::create_directories(folder, error) && error)
        throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());

    const Settings defaults;
    std::string inserenten;
    // Id 1 belongs to the maker, whose record is repeated in every region; the invented
    // advertisers count on from 2 across all regions.
    int nextId = 2;
    for (int region = 1; region <= static_cast<int>(Places.size()); ++region) {
        const auto regionId = std::to_string(region);
        inserenten +=
            "1,"s + regionId + ",Kavelin," + defaults.makerTelefonnummer + "," + defaults.makerWebseite + ";";
        // Odd regions get three advertisers and even ones two: 7 * 3 + 6 * 2 = 33, with the Ids 2
        // to 34.
        const std::size_t count = region % 2 == 1 ? 3 : 2;
        for (std::size_t trade = 0; trade < count; ++trade, ++nextId) {
            // Trade and place together are unique, as in "Musterbäckerei Salzburg", so no banner
            // file, named after its advertiser, overwrites another.
            const auto name =
                std::string(Trades[trade]) + " " + std::string(Places[static_cast<std::size_t>(region - 1)]);
            // The Id is padded to four digits below: 7 gives 00442079460007. The min keeps the
            // subtraction from wrapping around should an Id ever have more than four digits.
            const auto id = std::to_string(nextId);
            // Numbers in the range reserved for drama, addresses on the domain reserved for examples.
            const auto number = "0044207946" + std::string(4 - std::min<std::size_t>(id.size(), 4), '0') + id;
            inserenten += id + "," + regionId + "," + name + "," + number +
                          ",https://www.example.org/inserent-" + id + ";";
            WriteBanner(folder, name, Colours[static_cast<std::size_t>(nextId) % Colours.size()]);
        }
    }
    // One banner serves the maker's records in all regions, since they share the name.
    WriteBanner(folder, "Kavelin", {230, 90, 30});

    // The protocol's paths start with the folder, which is cut off here because `folder` already
    // includes it.
    const auto file = [&folder](std::string_view path) {
        return folder / path.substr(ServerProtocol::Folder.size());
    };
    Write(file(ServerProtocol::RegionenPath), BuiltInRegionen);
    Write(file(ServerProtocol::InserentenPath), inserenten);
    Write(file(ServerProtocol::DownloadAmountPath), "0,0,0");
    Write(file(ServerProtocol::AdClickedAmountsPath), "");
    Write(file(ServerProtocol::RegionAmountsPath), "");
    // Written last: the update number announces the content above.
    Write(file(ServerProtocol::UpdateNumberPath), "1");
}
