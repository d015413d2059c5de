/*
 * Ties a folder's life to an object: mkdtemp makes it, the destructor removes it.
 */
#include "platform/files/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MakeFolder(std::string_view namePrefix) {
    auto pattern = (std::filesystem::temp_directory_path() / (std::string(namePrefix) + "XXXXXX")).string();
    // Fills in the X's within pattern itself, which then holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create a folder like " + pattern);
    return pattern;
}

} // namespace

TemporaryFolder::TemporaryFolder(std::string_view namePrefix)
    : path_(MakeFolder(namePrefix)) {}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is not reported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
