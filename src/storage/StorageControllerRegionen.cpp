#include "storage/BuiltInRegionen.h"
#include "storage/StorageController.h"
#include "storage/StoreCommit.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

#include <string>

namespace {

constexpr int BuiltInRegionCount = 13;

// Every region starts with one advertiser: the app's maker.
std::string BuiltInInserenten() {
    std::string text;
    for (int region = 1; region <= BuiltInRegionCount; ++region) {
        const auto maker = StorageController::MakerInserent(std::to_string(region));
        text += maker.Id + "," + maker.IdRegion + "," + maker.Name + "," + maker.Telefonnummer + "," +
                maker.Webseite + ";";
    }
    return text;
}

} // namespace

Inserent StorageController::MakerInserent(std::string idRegion) {
    const auto& settings = ConfiguredSettings();
    return Inserent("1", std::move(idRegion), "Kavelin", settings.makerTelefonnummer, settings.makerWebseite);
}

void StorageController::SetupFirstStartIfNeccessary() {
    auto& store = Store();
    if (store.GetInt(StoredKeys::IsFirstStart, 1) != 1)
        return;
    // One commit for all of it: the start waits for one flush, and a start cut short leaves the first
    // start to be done again in full.
    BeginUnit();
    CreateAndSaveSonstige();
    SaveDefaultRegionenAndInserenten();
    if (const auto regionen = LoadRegionen(); !regionen.empty())
        SetRegion(regionen.front().Id);
    store.SetInt(StoredKeys::IsFirstStart, 0);
    CommitUnit();
}

void StorageController::SaveDefaultRegionenAndInserenten() {
    DeleteRegionen();
    CreateRegionen(BuiltInRegionen);
    // Advertisers already stored, and their banner files, stay: the new list text replaces the old.
    CreateInserenten(BuiltInInserenten());
}

void StorageController::CreateRegionen(std::string_view value) {
    Store().SetString(StoredKeys::Regionen, value);
    StoreCommit::Flush(Store());
}

void StorageController::DeleteRegionen() {
    if (!Store().HasKey(StoredKeys::Regionen))
        return;
    Store().DeleteKey(StoredKeys::Regionen);
    StoreCommit::Flush(Store());
}

std::vector<Region> StorageController::LoadRegionen() {
    return RegionenFromText(Store().GetString(StoredKeys::Regionen));
}

std::vector<Region> StorageController::RegionenFromText(std::string_view text) {
    std::vector<Region> regionen;
    for (const auto item : Split(text, ';')) {
        // An item without "," (such as one left by a final ";") is no region.
        const auto fields = Split(TrimLineBreaks(item), ',');
        if (fields.size() < 2)
            continue;
        regionen.push_back({std::string(fields[0]), std::string(fields[1])});
    }
    return regionen;
}

std::optional<Region> StorageController::LoadRegion() {
    const auto id = Store().GetString(StoredKeys::Region);
    for (auto& region : LoadRegionen()) {
        if (region.Id == id)
            return std::move(region);
    }
    return std::nullopt;
}

bool StorageController::SetRegion(std::string_view regionId) {
    if (IsRestoring())
        return false;
    Store().SetString(StoredKeys::Region, regionId);
    return StoreCommit::Flush(Store());
}

void StorageController::CreateInserenten(std::string_view value) {
    Store().SetString(StoredKeys::Inserenten, value);
    StoreCommit::Flush(Store());
}

std::vector<Inserent> StorageController::LoadInserenten() {
    constexpr std::size_t fieldCount = 5;
    const auto text = Store().GetString(StoredKeys::Inserenten);
    std::vector<Inserent> inserenten;
    for (const auto item : Split(text, ';')) {
        // Empty items (a final ";") and incomplete ones are skipped, never the whole list.
        const auto fields = Split(TrimLineBreaks(item), ',');
        if (fields.size() < fieldCount)
            continue;
        inserenten.emplace_back(std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                                std::string(fields[3]), std::string(fields[4]));
    }
    return inserenten;
}

void StorageController::DeleteInserenten() {
    auto& store = Store();
    if (!store.HasKey(StoredKeys::Inserenten))
        return;
    for (const auto& inserent : LoadInserenten()) {
        // A Name that is no plain file name has no banner file.
        if (const auto bannerFile = BannerFileName(inserent))
            Directory().Delete(*bannerFile);
    }
    store.DeleteKey(StoredKeys::Inserenten);
    StoreCommit::Flush(store);
}
