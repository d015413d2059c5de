#pragma once

#include "platform/KeyValueStore.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Entries of one kind in the store: a key list of their names, joined by ",", under `listKey`, and one
// value per name under that name, the entry's fields joined by ";" with the name first. A name or
// field may hold either separator ("Tamsulosin 0,4 mg", "Huber, Nachbar"): a key list or value that
// needs it is written with its pieces escaped, and every one written before reads as it was. Each
// changing operation flushes once, after all its writes, so a value and the key list that names it
// are committed together.
namespace KeyList {

// The names of a key list and the fields of a value, as they were saved.
std::vector<std::string> Names(std::string_view keyList);
std::vector<std::string> Fields(std::string_view value);
// Whether the name is already a key of any kind, or one of the app's fixed keys.
bool IsTaken(KeyValueStore& store, std::string_view name);

// False, and nothing written, when the name is empty or already a key of any kind; false too when the flush
// fails (StoreCommit::Last says why).
bool SaveEntry(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields);
// The same, with the name put at `position` in the key list (the end when beyond it): a deleted entry
// brought back where it was.
bool SaveEntryAt(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields,
                 std::size_t position);

// Replaces the entry `oldName` by `newFields` at its place in the key list. False, and nothing
// changed, when `oldName` is not listed, the new name is empty or already a key, or the flush fails.
bool UpdateEntry(KeyValueStore& store, std::string_view listKey, std::string_view oldName,
                 std::span<const std::string_view> newFields);

// Deletes the key `name` and drops it from the key list, which stays stored, as "" when emptied.
// False when the flush fails, and then nothing is deleted.
bool DeleteEntry(KeyValueStore& store, std::string_view listKey, std::string_view name);

// Writes a whole list at once, in time linear in its size: each entry's value under its name, then the
// key list naming them in order, without a flush. For a restore that has checked the entries already:
// their names are unique, storable and free.
void WriteList(KeyValueStore& store, std::string_view listKey,
               std::span<const std::vector<std::string>> entries);

// The stored values in key-list order, skipping names without a value; none when the key list is "".
std::optional<std::vector<std::string>> LoadValues(KeyValueStore& store, std::string_view listKey);

} // namespace KeyList
