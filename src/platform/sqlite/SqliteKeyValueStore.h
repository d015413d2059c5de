#pragma once

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The key-value store in one SQLite file. Writes since the last Flush form one open transaction that
// Flush commits, so a value and the key list that names it reach the disk together or not at all.
// A file that is not a sound database is moved aside, kept for inspection, and the store starts empty.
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
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    std::vector<std::pair<std::string, Value>> Entries() override;

    const std::string& Path() const { return path_; }

private:
    enum class OpenResult { Opened, Damaged, Unavailable };

    OpenResult Open();
    void MoveAside(std::string reason);
    void Close();
    sqlite3_stmt* Prepare(const char* sql);
    bool Execute(const char* sql);
    void BeginWrite();
    void Run(sqlite3_stmt* statement, const char* what);
    void ReportFailure(const char* what);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* entries_ = nullptr;
};
