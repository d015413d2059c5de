/*
 * Serves named files from one flat folder. Reading, checking and deleting go through IsFile, which
 * accepts only plain names of regular files, while writes check the name and leave the replacing
 * to ReplaceFileAtomically. File work is done at once on the caller's thread; only the completion
 * of a read is put off, through the runner.
 */
#include "platform/files/FolderDataDirectory.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Half-written files start with this; List hides them.
constexpr std::string_view writePrefix = ".kavelin-write-";

} // namespace

FolderDataDirectory::FolderDataDirectory(TaskRunner& runner, fs::path folder)
    : runner_(runner)
    , folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

// Relies on temporary_ being declared before folder_: members are initialized in that order, so
// the path exists when it is copied.
FolderDataDirectory::FolderDataDirectory(TaskRunner& runner)
    : runner_(runner)
    , temporary_(std::in_place, "kavelin-data-")
    , folder_(temporary_->Path()) {}

bool FolderDataDirectory::WriteAtomically(std::string_view fileName, std::string_view bytes) {
    return IsPlainFileName(fileName) && ReplaceFileAtomically(folder_ / fileName, bytes, writePrefix,
                                                              fs::perms::owner_read | fs::perms::owner_write);
}

std::shared_ptr<FileRead> FolderDataDirectory::ReadAsync(std::string_view fileName) {
    auto read = std::make_shared<FileRead>();
    // The bytes are read here, while the callback is built, so a write made before it fires does
    // not show in them. The callback holds the read weakly and does not use this object: a read
    // that its caller dropped is skipped.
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
    // A folder that cannot be opened sets the error and gives an empty list.
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        auto name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !name.starts_with(writePrefix))
            names.push_back(std::move(name));
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FolderDataDirectory::Read(std::string_view fileName) const {
    if (!IsFile(fileName))
        return std::nullopt;
    std::ifstream file(folder_ / fileName, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The file may vanish between IsFile and the opening; an empty file still reads as "", not as
    // none.
    if (!file.is_open() || file.bad())
        return std::nullopt;
    return bytes;
}

bool FolderDataDirectory::IsFile(std::string_view fileName) const {
    std::error_code error;
    return IsPlainFileName(fileName) && fs::is_regular_file(folder_ / fileName, error);
}
