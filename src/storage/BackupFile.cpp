/*
 * Moves a backup between a file and the store, returning a message for the user or none. Export
 * writes the text StorageController makes. The three ways in share WithText, which reads the file
 * and passes its text on; Check and Restore add OnConnection, so their work runs on a connection
 * opened for that call, while Import goes through StorageController.
 */
#include "storage/BackupFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/PrivateFile.h"
#include "storage/Backup.h"
#include "storage/BackupRestore.h"
#include "storage/StorageController.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace BackupFile {

std::optional<std::string> Export(const std::filesystem::path& path) {
    // It holds medical data: readable by the user alone.
    if (!ReplaceFileAtomically(path, StorageController::ExportBackup(),
                               "." + path.filename().string() + ".part-", OwnerOnly))
        return "Die Sicherung konnte nicht geschrieben werden.";
    return std::nullopt;
}

namespace {

// Reads the file into `text`; what stands in the way of reading it, or none.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    // The overload with an error code reports a missing file instead of throwing. Asking for the
    // size first keeps a file that is too large out of memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return "Keine Sicherung gefunden.";
    if (size > Backup::MaxBytes)
        return Backup::TooLargeMessage();
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad())
        return "Die Sicherung konnte nicht gelesen werden.";
    return std::nullopt;
}

// `use` runs only when the file was read. The text lives no longer than that call, so `use` must
// not keep a view of it.
template <typename Use> std::optional<std::string> WithText(const std::filesystem::path& path, Use use) {
    std::string text;
    if (auto fault = ReadText(path, text))
        return fault;
    return use(text);
}

} // namespace

std::optional<std::string> Import(const std::filesystem::path& path) {
    return WithText(path, StorageController::ImportBackup);
}

// The text of the file, used on a new connection to `store`.
template <typename Use>
std::optional<std::string> OnConnection(const KeyValueStore& store, const std::filesystem::path& path,
                                        Use use) {
    return WithText(path, [&store, &use](std::string_view text) -> std::optional<std::string> {
        // Opened after the file is read, so an unreadable file costs no connection.
        const auto connection = store.Connect();
        if (!connection)
            return "Der Speicher nimmt keine zweite Verbindung an.";
        return use(*connection, text);
    });
}

std::optional<std::string> Check(const KeyValueStore& store, const std::filesystem::path& path) {
    return OnConnection(store, path, BackupRestore::Check);
}

std::optional<std::string> Restore(const KeyValueStore& store, const std::filesystem::path& path) {
    return OnConnection(store, path, BackupRestore::Replace);
}

} // namespace BackupFile
