#include "platform/sqlite/SqliteKeyValueStore.h"

#include "platform/files/PrivateFile.h"

#include <cerrno>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace {

// Leaves a statement ready for its next use, whatever path the caller takes out.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement)
        : statement_(statement) {}
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};

// The path as a URI's path: the characters that would begin a query or a fragment are escaped.
std::string UriPath(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            escaped += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
        else
            escaped += c;
    }
    return escaped;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, Log& log)
    : path_(std::move(path))
    , log_(log) {
    auto opened = Open(Access::ReadWrite);
    if (opened == OpenResult::Damaged) {
        MoveAside(sqlite3_errmsg(db_));
        opened = Open(Access::ReadWrite);
    }
    if (opened != OpenResult::Opened)
        OpenForReading();
}

void SqliteKeyValueStore::OpenForReading() {
    notWritable_ = FailureOfLastCall();
    const std::string message = db_ ? sqlite3_errmsg(db_) : "no memory";
    for (const auto access : {Access::ReadOnly, Access::Immutable}) {
        if (Open(access) == OpenResult::Opened) {
            log_.Error("Key-value store " + path_ + " cannot be written (" + message +
                       "); opened for reading");
            return;
        }
    }
    // Unreadable, busy or no database in its place: the path stays as it is, and nothing is stored.
    log_.Error("Key-value store " + path_ + " cannot be opened (" + message + "); nothing is stored");
    Close();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Flush();
    Close();
}

std::unique_ptr<KeyValueStore> SqliteKeyValueStore::Connect() const {
    return std::make_unique<SqliteKeyValueStore>(path_, log_);
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(Access access) {
    Close();
    // A reader that may not create the shared memory file keeps it in its own memory; an immutable one
    // needs no other file at all, which a store that was closed in order has none of.
    const auto uri = "file:" + UriPath(path_) +
                     (access == Access::ReadOnly    ? "?mode=ro&readonly_shm=1"
                      : access == Access::Immutable ? "?mode=ro&immutable=1"
                                                    : "");
    std::error_code missing;
    const auto size = std::filesystem::file_size(path_, missing);
    const bool isNew = access == Access::ReadWrite && (missing || size == 0);
    // The store holds medical data: a new one is readable by the user alone, and SQLite gives its
    // journal and shared memory files the database file's permissions.
    if (access == Access::ReadWrite && missing)
        CreatePrivateFile(path_);
    const int flags =
        SQLITE_OPEN_URI |
        (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    if (sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return OpenResult::Unavailable;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    // Only a file that is not a database, or a damaged one, is moved aside; a busy one is left alone.
    const auto failure = [this] {
        const int code = sqlite3_errcode(db_) & 0xff;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Damaged
                                                               : OpenResult::Unavailable;
    };
    // WAL with full sync: one fsync per commit, and a commit that returned is on the disk. A new file
    // gets its header without a journal file (nothing is in it to roll back): one sync, not four.
    if (access == Access::ReadWrite &&
        (!Execute("PRAGMA synchronous=FULL") || (isNew && !Execute("PRAGMA journal_mode=MEMORY")) ||
         !Execute("PRAGMA journal_mode=WAL") ||
         !Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT "
                  "ROWID")))
        return failure();

    auto* check = Prepare("PRAGMA quick_check");
    if (!check || sqlite3_step(check) != SQLITE_ROW) {
        sqlite3_finalize(check);
        return failure();
    }
    const bool sound = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!sound)
        return OpenResult::Damaged;

    select_ = Prepare("SELECT value FROM entries WHERE key = ?1");
    upsert_ = Prepare("INSERT INTO entries(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM entries WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM entries");
    entries_ = Prepare("SELECT key, value FROM entries ORDER BY key");
    if (!select_ || !upsert_ || !delete_ || !deleteAll_ || !entries_)
        return failure();
    return OpenResult::Opened;
}

// The reason is taken by value: it is the message of the connection closed here.
void SqliteKeyValueStore::MoveAside(std::string reason) {
    Close();
    std::string aside = path_ + ".damaged";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = path_ + ".damaged-" + std::to_string(n);
    std::filesystem::rename(path_, aside, error);
    if (error) {
        // Left in place, so it is not mentioned as kept aside; it cannot be opened either.
        log_.Error("Key-value store " + path_ + " is not a sound database (" + reason +
                   ") and cannot be moved aside (" + error.message() + ")");
        return;
    }
    movedAsideAs_ = std::filesystem::path(aside).filename().string();
    // The journal belongs to the damaged file; a fresh database must not replay it.
    for (const char* suffix : {"-wal", "-shm"})
        if (std::filesystem::exists(path_ + suffix, error))
            std::filesystem::rename(path_ + suffix, aside + suffix, error);
    log_.Error("Key-value store " + path_ + " is not a sound database (" + reason + "); kept as " + aside +
               ", starting empty");
}

void SqliteKeyValueStore::Close() {
    for (auto** statement : {&select_, &upsert_, &delete_, &deleteAll_, &entries_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    readTransaction_ = false;
}

sqlite3_stmt* SqliteKeyValueStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return statement;
}

bool SqliteKeyValueStore::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteKeyValueStore::BeginWrite() {
    if (unitFailure_)
        return false;
    if (readTransaction_)
        EndRead();
    if (db_ && !sqlite3_get_autocommit(db_))
        return true;
    // Space may have been freed or the file made writable since the last unit failed.
    if (notWritable_) {
        if (Open(Access::ReadWrite) == OpenResult::Opened)
            notWritable_.reset();
        else
            OpenForReading();
    }
    if (notWritable_) {
        unitFailure_ = notWritable_;
        return false;
    }
    if (!Execute("BEGIN IMMEDIATE")) {
        Fail("begin");
        return false;
    }
    return true;
}

void SqliteKeyValueStore::Run(sqlite3_stmt* statement, const char* what) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        Fail(what);
}

void SqliteKeyValueStore::Fail(const char* what) {
    unitFailure_ = FailureOfLastCall();
    log_.Error(std::string("Key-value store ") + what + " failed: " + sqlite3_errmsg(db_));
}

FlushResult SqliteKeyValueStore::FailureOfLastCall() const {
    if (!db_)
        return FlushResult::ReadOnly;
    const bool full = (sqlite3_errcode(db_) & 0xff) == SQLITE_FULL || sqlite3_system_errno(db_) == ENOSPC;
    return full ? FlushResult::NoSpace : FlushResult::ReadOnly;
}

bool SqliteKeyValueStore::HoldsKind(std::string_view key, int kind) {
    const int stored = sqlite3_column_type(select_, 0);
    // The store writes only text and integers: anything else was put there by hand or by damage.
    if (stored != SQLITE_TEXT && stored != SQLITE_INTEGER)
        log_.Error("Key-value store value of " + std::string(key) +
                   " is neither text nor a number; read as empty");
    return stored == kind;
}

std::string SqliteKeyValueStore::SelectedText() const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0))};
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
    if (!db_)
        return false;
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    return sqlite3_step(select_) == SQLITE_ROW;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!db_)
        return std::string(defaultValue);
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    if (sqlite3_step(select_) != SQLITE_ROW || !HoldsKind(key, SQLITE_TEXT))
        return std::string(defaultValue);
    return SelectedText();
}

std::optional<std::string> SqliteKeyValueStore::FindString(std::string_view key) {
    if (!db_)
        return std::nullopt;
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    if (sqlite3_step(select_) != SQLITE_ROW)
        return std::nullopt;
    return HoldsKind(key, SQLITE_TEXT) ? SelectedText() : std::string();
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) {
    if (!db_)
        return defaultValue;
    ResetOnExit reset(select_);
    BindText(select_, 1, key);
    if (sqlite3_step(select_) != SQLITE_ROW || !HoldsKind(key, SQLITE_INTEGER))
        return defaultValue;
    return sqlite3_column_int(select_, 0);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!BeginWrite())
        return;
    ResetOnExit reset(upsert_);
    BindText(upsert_, 1, key);
    BindText(upsert_, 2, value);
    Run(upsert_, "write");
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    if (!BeginWrite())
        return;
    ResetOnExit reset(upsert_);
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, value);
    Run(upsert_, "write");
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    if (!BeginWrite())
        return;
    ResetOnExit reset(delete_);
    BindText(delete_, 1, key);
    Run(delete_, "delete");
}

void SqliteKeyValueStore::DeleteAll() {
    if (!BeginWrite())
        return;
    ResetOnExit reset(deleteAll_);
    Run(deleteAll_, "delete all");
}

FlushResult SqliteKeyValueStore::Flush() {
    // A write would have ended the read transaction: it holds nothing to commit.
    EndRead();
    auto result = FlushResult::Committed;
    if (unitFailure_) {
        result = *unitFailure_;
    } else if (db_ && !sqlite3_get_autocommit(db_) && !Execute("COMMIT")) {
        result = FailureOfLastCall();
        log_.Error(std::string("Key-value store commit failed: ") + sqlite3_errmsg(db_));
    }
    unitFailure_.reset();
    if (result == FlushResult::Committed)
        return result;
    // Undone whole, so reads show what is on the disk; the next unit opens the store afresh.
    if (db_ && !sqlite3_get_autocommit(db_))
        Execute("ROLLBACK");
    notWritable_ = result;
    return result;
}

void SqliteKeyValueStore::BeginRead() {
    // Inside a unit of writes the reads share its transaction already.
    if (!db_ || !sqlite3_get_autocommit(db_))
        return;
    // Deferred: the first read takes the snapshot, and nothing is locked against other connections.
    readTransaction_ = Execute("BEGIN DEFERRED");
}

void SqliteKeyValueStore::EndRead() {
    if (!readTransaction_)
        return;
    readTransaction_ = false;
    // It wrote nothing, so ending it cannot fail in a way that loses anything.
    Execute("COMMIT");
}

std::vector<std::pair<std::string, KeyValueStore::Value>> SqliteKeyValueStore::Entries() {
    std::vector<std::pair<std::string, Value>> entries;
    if (!db_)
        return entries;
    ResetOnExit reset(entries_);
    while (sqlite3_step(entries_) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(entries_, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(entries_, 0)));
        if (sqlite3_column_type(entries_, 1) == SQLITE_INTEGER) {
            entries.emplace_back(std::move(key), sqlite3_column_int(entries_, 1));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(entries_, 1));
            entries.emplace_back(std::move(key), std::string(text, static_cast<std::size_t>(
                                                                       sqlite3_column_bytes(entries_, 1))));
        }
    }
    return entries;
}
