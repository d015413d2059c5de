#pragma once

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The key-value store in one SQLite file. Writes since the last Flush form one open transaction that
// Flush commits, so a value and the key list that names it reach the disk together or not at all.
// A file that is not a sound database is moved aside, kept for inspection, and the store starts empty.
// A store that cannot be written (a full disk, a read-only file or folder) is opened for reading, so the
// user still sees what is stored; each later unit of writes tries to open it for writing again.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    SqliteKeyValueStore(std::string path, Log& log);
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;
    // Commits what was written since the last flush: an orderly end keeps the user's data.
    ~SqliteKeyValueStore() override;

    bool HasKey(std::string_view key) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    int GetInt(std::string_view key, int defaultValue = 0) override;
    // One look-up where HasKey and GetString would take two.
    std::optional<std::string> FindString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    FlushResult Flush() override;
    std::string MovedAsideAs() const override { return movedAsideAs_; }
    std::vector<std::pair<std::string, Value>> Entries() override;
    // SQLite keeps the store's file whole between connections: a reader on one sees the other's last
    // commit, never a part, and a writer waits for the other's writer.
    std::unique_ptr<KeyValueStore> Connect() const override;
    void BeginRead() override;
    void EndRead() override;

    const std::string& Path() const { return path_; }

private:
    enum class OpenResult { Opened, Damaged, Unavailable };
    // The ways of opening, from writing to reading without touching any file of the store.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    OpenResult Open(Access access);
    // After opening for writing failed: keeps the reason and opens for reading, if the file allows.
    void OpenForReading();
    void MoveAside(std::string reason);
    void Close();
    sqlite3_stmt* Prepare(const char* sql);
    bool Execute(const char* sql);
    // False when this unit of writes has already failed or cannot start: the write is then left out.
    bool BeginWrite();
    void Run(sqlite3_stmt* statement, const char* what);
    void Fail(const char* what);
    FlushResult FailureOfLastCall() const;
    // Whether the row selected for `key` holds that SQLite type; a type the store never writes is logged.
    bool HoldsKind(std::string_view key, int kind);
    // The text of the row the select statement stands on.
    std::string SelectedText() const;

    std::string path_;
    Log& log_;
    std::string movedAsideAs_;
    // Why writes cannot go to the open connection, which serves only reads then.
    std::optional<FlushResult> notWritable_;
    // The failure of the current unit of writes; its later writes are left out and Flush undoes it.
    std::optional<FlushResult> unitFailure_;
    // Whether the open transaction was begun for reads only: a write ends it and begins its own.
    bool readTransaction_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* entries_ = nullptr;
};
