#pragma once

#include "platform/DataDirectory.h"
#include "platform/TaskRunner.h"

#include <filesystem>

// The DataDirectory over a real folder. Reads complete through the runner, like on a device.
class SimDataDirectory : public DataDirectory {
public:
    // The folder is created when missing and kept.
    SimDataDirectory(TaskRunner& runner, std::filesystem::path folder);
    // A fresh temporary folder, removed again with this object.
    explicit SimDataDirectory(TaskRunner& runner);
    SimDataDirectory(const SimDataDirectory&) = delete;
    SimDataDirectory& operator=(const SimDataDirectory&) = delete;
    ~SimDataDirectory() override;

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
    std::filesystem::path folder_;
    bool ownsFolder_;
};
