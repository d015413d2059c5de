#include "storage/BackupRestore.h"

#include "storage/Backup.h"
#include "storage/KeyList.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>
#include <vector>

namespace {

constexpr std::array EntryListKeys = {StoredKeys::AngehoerigeKeys, StoredKeys::SonstigeKeys,
                                      StoredKeys::KrankheitenKeys, StoredKeys::AllergienKeys,
                                      StoredKeys::MedikamenteKeys};

using KeySet = std::set<std::string, std::less<>>;

// Every key that holds the user's data now: the key lists, the entries they name, the data sheet, the
// terms and the date. The region stays, as only a region of the region list may be selected.
KeySet UserKeys(KeyValueStore& store) {
    KeySet keys;
    for (const auto listKey : EntryListKeys) {
        keys.emplace(listKey);
        for (auto& name : KeyList::Names(store.GetString(listKey)))
            keys.emplace(std::move(name));
    }
    for (const auto& field : ProfilFields)
        keys.emplace(field.key);
    keys.emplace(StoredKeys::Nutzungsbedingungen);
    keys.emplace(StoredKeys::ZuletztAktualisiert);
    return keys;
}

std::string NotImported(FlushResult result) {
    return result == FlushResult::NoSpace ? "Nicht eingespielt: kein Speicherplatz frei."
                                          : "Nicht eingespielt: Speicher schreibgeschützt.";
}

// The backup read and checked against the store it would replace the data of, whose user's data are
// the keys `replaced`.
std::variant<Backup::Contents, Backup::Error> Checked(KeyValueStore& store, std::string_view text,
                                                      const KeySet& replaced) {
    auto read = Backup::Read(text);
    if (const auto* contents = std::get_if<Backup::Contents>(&read)) {
        // A name the store holds for something other than the user's data would be refused on the
        // way in.
        for (const auto& entry : contents->entries) {
            const auto& name = entry.fields.front();
            if (store.HasKey(name) && !replaced.contains(name))
                return Backup::Error{"Der Name „" + name + "“ ist in der App schon vergeben."};
        }
    }
    return read;
}

} // namespace

namespace BackupRestore {

std::optional<std::string> Check(KeyValueStore& store, std::string_view text) {
    const auto checked = Checked(store, text, UserKeys(store));
    if (const auto* error = std::get_if<Backup::Error>(&checked))
        return error->message;
    return std::nullopt;
}

std::optional<std::string> Replace(KeyValueStore& store, std::string_view text) {
    // Read once: the check and the deletion need the same keys.
    const auto replaced = UserKeys(store);
    const auto checked = Checked(store, text, replaced);
    if (const auto* error = std::get_if<Backup::Error>(&checked))
        return error->message;
    const auto& contents = std::get<Backup::Contents>(checked);

    for (const auto& key : replaced)
        store.DeleteKey(key);
    // Each list written whole: saving the entries one by one would read and rewrite its key list for each.
    for (const auto listKey : EntryListKeys) {
        std::vector<std::vector<std::string>> entries;
        for (const auto& entry : contents.entries)
            if (entry.listKey == listKey)
                entries.push_back(entry.fields);
        if (!entries.empty())
            KeyList::WriteList(store, listKey, entries);
    }
    for (const auto& [key, value] : contents.profil)
        store.SetString(key, value);
    const auto regionen = StorageController::RegionenFromText(store.GetString(StoredKeys::Regionen));
    if (contents.region &&
        std::ranges::any_of(regionen, [&](const Region& r) { return r.Id == *contents.region; }))
        store.SetString(StoredKeys::Region, *contents.region);
    if (contents.nutzungsbedingungen)
        store.SetInt(StoredKeys::Nutzungsbedingungen, *contents.nutzungsbedingungen);
    if (contents.zuletztAktualisiert)
        store.SetString(StoredKeys::ZuletztAktualisiert, *contents.zuletztAktualisiert);
    if (const auto flushed = store.Flush(); flushed != FlushResult::Committed)
        return NotImported(flushed);
    return std::nullopt;
}

} // namespace BackupRestore
