#pragma once

#include <filesystem>
#include <string_view>

// Replaces `file` with `content` so that readers see either the old or the new content, never a part,
// and the new content survives a crash once this returns true: a temporary file in the same folder,
// named `temporaryPrefix` and six random characters, is written with `permissions`, synced and renamed
// over the file, then the folder is synced. False when a step fails: the file is unchanged and the
// temporary file removed, unless only the folder's sync failed after the rename.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content,
                           std::string_view temporaryPrefix, std::filesystem::perms permissions);
