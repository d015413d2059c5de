#pragma once

#include <filesystem>
#include <string_view>

// A new, empty folder under the system's temporary folder, named `namePrefix` and six random
// characters, removed with everything in it when this object ends.
class TemporaryFolder {
public:
    // Throws std::system_error when the folder cannot be made.
    explicit TemporaryFolder(std::string_view namePrefix = "kavelin-");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
