/*
 * Clears leftovers by name pattern and file type alone; a folder that cannot be opened counts as
 * having none.
 */
#include "contentserver/StaleTemporaryFiles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr std::size_t UniqueSuffixLength = 6; // the "XXXXXX" of mkstemp

bool IsTemporaryName(std::string_view name) {
    if (name.size() < 2 + 1 + UniqueSuffixLength || !name.starts_with('.'))
        return false;
    const auto suffix = name.substr(name.size() - UniqueSuffixLength);
    // For ".hits.Ab12Z9", 12 characters long, this takes 12 - 1 - 6 - 1 = 4 characters, "hits",
    // and the dot before the suffix is at index 5.
    const auto replaced = name.substr(1, name.size() - 1 - UniqueSuffixLength - 1);
    return name[name.size() - UniqueSuffixLength - 1] == '.' && !replaced.starts_with('.') &&
           std::ranges::all_of(suffix, [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        // is_regular_file follows links, so links are excluded separately. A failed removal is
        // skipped and not counted.
        if (IsTemporaryName(entry.path().filename().string()) && entry.is_regular_file(ignored) &&
            !entry.is_symlink(ignored) && std::filesystem::remove(entry.path(), ignored))
            ++removed;
    }
    return removed;
}
