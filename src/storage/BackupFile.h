#pragma once

#include "platform/KeyValueStore.h"

#include <filesystem>
#include <optional>
#include <string>

// The backup as a file, for the runners' options and the app's controls. Each says what went wrong,
// or none when it is done.
namespace BackupFile {

// Writes the backup beside `path` first and then moves it there, so a failed write leaves an older
// backup under that name whole; the file is readable by its owner alone.
std::optional<std::string> Export(const std::filesystem::path& path);
// Reads and checks the file as Restore would, and changes nothing; like Restore, on a connection of
// its own to `store`, for a thread other than the store's.
std::optional<std::string> Check(const KeyValueStore& store, const std::filesystem::path& path);
// Reads and imports the file; a file larger than a backup can be is not read at all.
std::optional<std::string> Import(const std::filesystem::path& path);
// Reads the file and replaces the data on a connection of its own to `store`, which it touches only to
// connect: for a thread other than the store's. StorageController::BeginRestore comes first.
std::optional<std::string> Restore(const KeyValueStore& store, const std::filesystem::path& path);

} // namespace BackupFile
