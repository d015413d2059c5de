#pragma once

#include <filesystem>

// The user's medical data goes into files that only the user may read, whatever the process's umask.
inline constexpr std::filesystem::perms OwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Creates `file` empty and readable by its owner alone when it does not exist yet; a file that exists is
// left as it is. False when it cannot be created.
bool CreatePrivateFile(const std::filesystem::path& file);
