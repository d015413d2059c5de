#pragma once

#include <filesystem>
#include <string_view>

// Replaces a file of the content folder atomically and durably (platform/files/AtomicFile.h), readable
// by everyone. The temporary file is hidden beside it as ".<file name>.XXXXXX" (six random characters),
// and is left behind only when the server dies mid-write.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);
