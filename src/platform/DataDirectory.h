#pragma once

#include "platform/AsyncOperation.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes, or none when it could not be read.
using FileRead = AsyncOperation<std::optional<std::string>>;

// The app's own folder of files (banner pictures). File names are plain names inside the folder:
// every operation refuses a name that IsPlainFileName rejects.
class DataDirectory {
public:
    virtual ~DataDirectory() = default;

    virtual std::string Path() const = 0;
    // Replaces the file as a whole: a reader sees the old bytes or the new ones, never a mix.
    virtual bool WriteAtomically(std::string_view fileName, std::string_view bytes) = 0;
    virtual std::shared_ptr<FileRead> ReadAsync(std::string_view fileName) = 0;
    virtual bool Exists(std::string_view fileName) = 0;
    // False when there was no such file or it could not be deleted.
    virtual bool Delete(std::string_view fileName) = 0;
    // The names of the files in the folder, sorted.
    virtual std::vector<std::string> List() = 0;
};

// A name that stays inside the folder: not empty, not "." or "..", without "/", "\" or NUL.
bool IsPlainFileName(std::string_view name);
