#include "platform/files/FolderDataDirectory.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Half-written files start with this; List hides them.
constexpr std::string_view writePrefix = ".kavelin-write-";

fs::path MakeTemporaryFolder() {
    auto pattern = (fs::temp_directory_path() / "kavelin-data-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

} // namespace

FolderDataDirectory::FolderDataDirectory(TaskRunner& runner, fs::path folder)
    : runner_(runner)
    , folder_(std::move(folder))
    , ownsFolder_(false) {
    fs::create_directories(folder_);
}

FolderDataDirectory::FolderDataDirectory(TaskRunner& runner)
    : runner_(runner)
    , folder_(MakeTemporaryFolder())
    , ownsFolder_(true) {}

FolderDataDirectory::~FolderDataDirectory() {
    if (ownsFolder_) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

bool FolderDataDirectory::WriteAtomically(std::string_view fileName, std::string_view bytes) {
    if (!IsPlainFileName(fileName))
        return false;
    auto temporary = (folder_ / (std::string(writePrefix) + "XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    const bool durable = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    if (!durable || !closed || std::rename(temporary.c_str(), (folder_ / fileName).c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder's entry is on disk.
    return SyncFolder(folder_);
}

std::shared_ptr<FileRead> FolderDataDirectory::ReadAsync(std::string_view fileName) {
    auto read = std::make_shared<FileRead>();
    runner_.CallAfter(0, [weak = std::weak_ptr(read), bytes = Read(fileName)]() mutable {
        if (auto wanted = weak.lock())
            wanted->Complete(std::move(bytes));
    });
    return read;
}

bool FolderDataDirectory::Exists(std::string_view fileName) {
    return IsFile(fileName);
}

bool FolderDataDirectory::Delete(std::string_view fileName) {
    std::error_code error;
    return IsFile(fileName) && fs::remove(folder_ / fileName, error);
}

std::vector<std::string> FolderDataDirectory::List() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        auto name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !name.starts_with(writePrefix))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FolderDataDirectory::Read(std::string_view fileName) const {
    if (!IsFile(fileName))
        return std::nullopt;
    std::ifstream file(folder_ / fileName, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad())
        return std::nullopt;
    return bytes;
}

bool FolderDataDirectory::IsFile(std::string_view fileName) const {
    std::error_code error;
    return IsPlainFileName(fileName) && fs::is_regular_file(folder_ / fileName, error);
}
