#pragma once

#include "platform/DataDirectory.h"
#include "platform/TaskRunner.h"
#include "platform/files/TemporaryFolder.h"

#include <filesystem>
#include <optional>

// The DataDirectory over a real folder, used by the real app and the deterministic one. A write goes to a
// temporary file that is synced and renamed over the old one, so a crash leaves the old file or the new,
// never a part. Reads complete through the runner, as the interface promises.
class FolderDataDirectory : public DataDirectory {
public:
    // The folder is created when missing and kept.
    FolderDataDirectory(TaskRunner& runner, std::filesystem::path folder);
    // A fresh temporary folder, removed again with this object.
    explicit FolderDataDirectory(TaskRunner& runner);
    FolderDataDirectory(const FolderDataDirectory&) = delete;
    FolderDataDirectory& operator=(const FolderDataDirectory&) = delete;

    std::string Path() const override { return folder_.string(); }
    bool WriteAtomically(std::string_view fileName, std::string_view bytes) override;
    std::shared_ptr<FileRead> ReadAsync(std::string_view fileName) override;
    bool Exists(std::string_view fileName) override;
    bool Delete(std::string_view fileName) override;
    std::vector<std::string> List() override;

private:
    bool IsFile(std::string_view fileName) const;
    std::optional<std::string> Read(std::string_view fileName) const;

    TaskRunner& runner_;
    std::optional<TemporaryFolder> temporary_; // the folder, when this object made it
    std::filesystem::path folder_;
};
