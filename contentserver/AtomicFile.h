#pragma once

#include <filesystem>
#include <string_view>

// Replaces `file` with `content` so that readers see either the old or the new content, never a part,
// and the new content survives a crash once this returns true: a hidden temporary file in the same
// folder is written, synced and renamed over the file, then the folder is synced. False when a step
// fails: the file is unchanged, unless only the folder's sync failed after the rename.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);
