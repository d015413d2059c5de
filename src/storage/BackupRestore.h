#pragma once

#include "platform/KeyValueStore.h"

#include <optional>
#include <string>
#include <string_view>

// A backup's text against one connection to the store, without StorageController's shared state, so a
// restore can run on a connection of its own on another thread. Each says what is wrong, or none.
namespace BackupRestore {

// Whether the text would replace the store's data: a sound backup whose names are free for it.
std::optional<std::string> Check(KeyValueStore& store, std::string_view text);
// Checks the text, then replaces the user's data in one flush: all of it or, when the flush fails,
// nothing. The region is taken only when the store's region list holds it, so the store has had its
// first start before.
std::optional<std::string> Replace(KeyValueStore& store, std::string_view text);

} // namespace BackupRestore
