#include "ads/Banners.h"

#include "storage/StorageController.h"

#include <algorithm>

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
    auto picture = codec.DecodePng(*bytes, inserent.Name);
    if (!picture)
        return nullptr;
    return std::make_shared<const Picture>(std::move(*picture));
}

} // namespace Banners
