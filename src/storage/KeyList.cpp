#include "storage/KeyList.h"

#include "storage/StoreCommit.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

#include <algorithm>

namespace {

constexpr char NameSeparator = ',';
constexpr char FieldSeparator = ';';

std::string JoinFields(std::span<const std::string_view> fields) {
    std::string value(fields.front());
    for (const auto field : fields.subspan(1))
        (value += FieldSeparator) += field;
    return value;
}

// A key list "" names nothing, not one empty name.
std::vector<std::string_view> SplitNames(std::string_view keyList) {
    return keyList.empty() ? std::vector<std::string_view>{} : Split(keyList, NameSeparator);
}

// Each name is appended after a ",", except while the list is still empty.
std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string keyList;
    for (const auto name : names) {
        if (!keyList.empty())
            keyList += NameSeparator;
        keyList += name;
    }
    return keyList;
}

} // namespace

namespace KeyList {

bool IsStorable(std::span<const std::string_view> fields) {
    const auto name = fields.front();
    if (name.empty() || name.find_first_of(",;") != std::string_view::npos)
        return false;
    return std::ranges::none_of(fields.subspan(1), [](std::string_view field) {
        return field.find(FieldSeparator) != std::string_view::npos;
    });
}

bool IsTaken(KeyValueStore& store, std::string_view name) {
    return IsFixedKey(name) || store.HasKey(name);
}

bool SaveEntry(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields) {
    return SaveEntryAt(store, listKey, fields, std::string_view::npos);
}

bool SaveEntryAt(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields,
                 std::size_t position) {
    const auto name = fields.front();
    if (!IsStorable(fields) || IsTaken(store, name))
        return false;
    store.SetString(name, JoinFields(fields));
    // A name listed without a value (left by a hand edit or an old fault) is listed once, not twice.
    const auto keyList = store.GetString(listKey);
    auto names = SplitNames(keyList);
    if (std::ranges::find(names, name) == names.end())
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(position, names.size())), name);
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

bool UpdateEntry(KeyValueStore& store, std::string_view listKey, std::string_view oldName,
                 std::span<const std::string_view> newFields) {
    const auto newName = newFields.front();
    if (!IsStorable(newFields) || (newName != oldName && IsTaken(store, newName)))
        return false;
    const auto keyList = store.GetString(listKey);
    auto names = SplitNames(keyList);
    if (std::ranges::find(names, oldName) == names.end())
        return false;
    std::ranges::replace(names, oldName, newName);
    store.DeleteKey(oldName);
    store.SetString(newName, JoinFields(newFields));
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

bool DeleteEntry(KeyValueStore& store, std::string_view listKey, std::string_view name) {
    store.DeleteKey(name);
    const auto keyList = store.GetString(listKey);
    auto names = SplitNames(keyList);
    std::erase(names, name);
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

void WriteList(KeyValueStore& store, std::string_view listKey,
               std::span<const std::vector<std::string>> entries) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const auto& fields : entries) {
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        store.SetString(views.front(), JoinFields(views));
        names.push_back(views.front());
    }
    store.SetString(listKey, JoinNames(names));
}

std::optional<std::vector<std::string>> LoadValues(KeyValueStore& store, std::string_view listKey) {
    const ReadTogether read(store);
    const auto keyList = store.GetString(listKey);
    if (keyList.empty())
        return std::nullopt;
    std::vector<std::string> values;
    for (const auto name : SplitNames(keyList)) {
        if (auto value = store.FindString(name))
            values.push_back(std::move(*value));
    }
    return values;
}

} // namespace KeyList
