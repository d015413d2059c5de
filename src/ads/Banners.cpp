#include "ads/Banners.h"

#include "storage/StorageController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace Banners {

std::vector<Inserent> InserentenOfSelectedRegion() {
    const auto region = StorageController::LoadRegion();
    if (!region)
        return {};
    auto inserenten = StorageController::LoadInserenten();
    std::erase_if(inserenten,
                  [&region](const Inserent& inserent) { return inserent.IdRegion != region->Id; });
    return inserenten;
}

std::optional<std::size_t> PositionOf(const std::vector<Inserent>& inserenten, const Inserent& inserent) {
    const auto found =
        std::ranges::find_if(inserenten, [&inserent](const Inserent& each) { return each.Equals(inserent); });
    if (found == inserenten.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - inserenten.begin());
}

std::shared_ptr<FileRead> ReadFile(DataDirectory& dataDirectory, const Inserent& inserent) {
    const auto fileName = BannerFileName(inserent);
    if (fileName)
        return dataDirectory.ReadAsync(*fileName);
    auto failed = std::make_shared<FileRead>();
    failed->Complete(std::nullopt);
    return failed;
}

PictureRef Decode(PictureCodec& codec, const std::optional<std::string>& bytes, const Inserent& inserent) {
    if (!bytes)
        return nullptr;
    struct Decoded {
        std::size_t bytesHash;
        std::size_t bytesSize;
        std::weak_ptr<const Picture> picture;
    };
    // By advertiser name; a banner nobody shows any more is let go of.
    static std::unordered_map<std::string, Decoded> decoded;
    std::erase_if(decoded, [](const auto& entry) { return entry.second.picture.expired(); });
    const auto bytesHash = std::hash<std::string>{}(*bytes);
    if (const auto found = decoded.find(inserent.Name); found != decoded.end() &&
                                                        found->second.bytesHash == bytesHash &&
                                                        found->second.bytesSize == bytes->size())
        return found->second.picture.lock();
    auto picture = codec.DecodePng(*bytes, inserent.Name);
    if (!picture)
        return nullptr;
    auto shared = std::make_shared<const Picture>(std::move(*picture));
    decoded[inserent.Name] = {bytesHash, bytes->size(), shared};
    return shared;
}

} // namespace Banners
