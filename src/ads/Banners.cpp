/*
 * Takes an advertiser from the store to a shown picture: the stored list is filtered by region, a
 * banner file is read by name, and its bytes are checked and wrapped as a shared picture. Callers
 * await the read and pass its result to the picture step, where a failed read and damaged bytes
 * both end as null. The only state kept between calls is a map of weak references to pictures.
 */
#include "ads/Banners.h"

#include "ads/PngChunks.h"
#include "storage/StorageController.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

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
    // Completed before it is returned, so a caller awaits it like a real read and gets no bytes.
    auto failed = std::make_shared<FileRead>();
    failed->Complete(std::nullopt);
    return failed;
}

PictureRef PictureOf(PictureCodec& codec, std::optional<std::string> bytes, const Inserent& inserent) {
    if (!bytes || !IsWholePng(*bytes))
        return nullptr;
    // By advertiser name; a banner nobody shows any more is let go of.
    static std::unordered_map<std::string, std::weak_ptr<const Picture>> kept;
    // Must come before the lookup: the lock below is dereferenced without a null check, which
    // holds because only live entries remain.
    std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = kept.find(inserent.Name); found != kept.end())
        if (auto picture = found->second.lock(); picture->png == *bytes)
            return picture;
    // The bytes are moved away here, so the comparison with the kept picture has to come first.
    auto picture = codec.KeepPng(std::move(*bytes), inserent.Name);
    if (!picture)
        return nullptr;
    auto shared = std::make_shared<const Picture>(std::move(*picture));
    // Replaces an entry with older bytes; whoever still holds that older picture keeps it alive.
    kept[inserent.Name] = shared;
    return shared;
}

} // namespace Banners
