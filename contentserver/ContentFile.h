#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The bytes of the regular file `name` (a plain file name) in `folder`, or none when there is no such
// file or it cannot be read. A symbolic link is followed only when the file it leads to lies in the
// folder itself, so no link in the content folder serves anything from outside it.
std::optional<std::string> ReadContentFile(const std::filesystem::path& folder, const std::string& name);
