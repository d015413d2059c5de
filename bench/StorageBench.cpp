// Saving a contact with its flush and loading lists of growing length, each against the same work done
// straight on SQLite in a table of the same rows, and the disk's own cost of a durable write: a raw
// fdatasync of 100 bytes in the same folder. Run with scripts/bench; bench/storage-bench.sh prints the
// ratios.
#include "platform/files/FolderDataDirectory.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/VirtualClock.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <array>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

// The benchmarks write to the disk the app would use, not to a memory file system.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder =
        std::filesystem::current_path() / ("kavelin-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

const std::string kNumber = "+43664123456";

std::string NameFor(std::int64_t i) {
    return "Kontakt " + std::to_string(i);
}

// A store in a fresh folder, configured for StorageController, holding `count` Angehörige saved by the
// app. Close() leaves the file for a bare connection to the same rows.
class StorageFixture {
public:
    StorageFixture(const std::string& name, std::int64_t count)
        : folder_(FreshFolder(name))
        , dataDirectory_(clock_, folder_.string())
        , store_(std::make_unique<SqliteKeyValueStore>(Path(), log_)) {
        StorageController::Configure(*store_, dataDirectory_, settings_);
        for (std::int64_t i = 0; i < count; ++i) {
            const AngehoerigerKontakt kontakt(NameFor(i), kNumber);
            StorageController::Save(&kontakt);
        }
    }
    ~StorageFixture() {
        Close();
        std::filesystem::remove_all(folder_);
    }
    StorageFixture(const StorageFixture&) = delete;
    StorageFixture& operator=(const StorageFixture&) = delete;

    std::string Path() const { return (folder_ / "kavelin.sqlite").string(); }
    const std::filesystem::path& Folder() const { return folder_; }
    void Close() {
        StorageController::Reset();
        store_.reset();
    }

private:
    std::filesystem::path folder_;
    VirtualClock clock_;
    SimLog log_;
    Settings settings_;
    FolderDataDirectory dataDirectory_;
    std::unique_ptr<SqliteKeyValueStore> store_;
};

// A plain connection with the store's settings and the statements a key-value table needs, nothing else.
class BareSqlite {
public:
    explicit BareSqlite(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        sqlite3_prepare_v2(db_,
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &delete_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT value FROM entries WHERE key = ?1", -1, &select_, nullptr);
    }
    ~BareSqlite() {
        for (auto* statement : {upsert_, delete_, select_})
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void Execute(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    void Write(const std::string& key, const std::string& value) {
        Bind(upsert_, key);
        sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step(upsert_);
    }
    void Delete(const std::string& key) {
        Bind(delete_, key);
        Step(delete_);
    }
    std::string Read(const std::string& key) {
        Bind(select_, key);
        std::string value;
        if (sqlite3_step(select_) == SQLITE_ROW)
            value.assign(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
        sqlite3_reset(select_);
        return value;
    }

private:
    static void Bind(sqlite3_stmt* statement, const std::string& key) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    static void Step(sqlite3_stmt* statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// The store holds one Angehöriger; each step saves a second one, which is deleted again untimed.
void BM_SaveWithFlush(benchmark::State& state) {
    StorageFixture fixture("save", 1);
    std::int64_t i = 1;
    for (auto _ : state) {
        const AngehoerigerKontakt kontakt(NameFor(i++), kNumber);
        benchmark::DoNotOptimize(StorageController::Save(&kontakt));
        state.PauseTiming();
        StorageController::DeleteAngehoeriger(kontakt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveWithFlush)->Unit(benchmark::kMicrosecond);

// The rows Save writes, the value and the key list naming it, in one commit on the same table: the file
// the app made with its one Angehöriger, opened by a plain connection; deleted again untimed.
void BM_BareSaveAndCommit(benchmark::State& state) {
    StorageFixture fixture("bare-save", 1);
    fixture.Close();
    BareSqlite bare(fixture.Path());
    std::int64_t i = 1;
    for (auto _ : state) {
        const auto name = NameFor(i++);
        bare.Execute("BEGIN IMMEDIATE");
        bare.Write(name, name + ";" + kNumber);
        bare.Write("A_Keys", NameFor(0) + "," + name);
        bare.Execute("COMMIT");
        state.PauseTiming();
        bare.Execute("BEGIN IMMEDIATE");
        bare.Delete(name);
        bare.Write("A_Keys", NameFor(0));
        bare.Execute("COMMIT");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareSaveAndCommit)->Unit(benchmark::kMicrosecond);

// What the disk asks of any durable write: 100 bytes written and made durable with fdatasync, in the
// folder the store uses.
void BM_RawFdatasync100Bytes(benchmark::State& state) {
    const auto folder = FreshFolder("fdatasync");
    const int file = open((folder / "raw").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::array<char, 100> bytes{};
    std::int64_t i = 0;
    for (auto _ : state) {
        bytes[0] = static_cast<char>(i++);
        // Appended, as a commit appends to the write-ahead log.
        benchmark::DoNotOptimize(write(file, bytes.data(), bytes.size()));
        benchmark::DoNotOptimize(fdatasync(file));
    }
    close(file);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RawFdatasync100Bytes)->Unit(benchmark::kMicrosecond);

void BM_LoadAngehoerige(benchmark::State& state) {
    StorageFixture fixture("load", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(StorageController::LoadAngehoerige());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAngehoerige)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

// The same list read straight from the file the app wrote: the key list, then one value per name, all
// in one read transaction; split and copied into strings, as any reader of the scheme must.
void BM_BareLoadInOneTransaction(benchmark::State& state) {
    StorageFixture fixture("bare-load", state.range(0));
    fixture.Close();
    BareSqlite bare(fixture.Path());
    for (auto _ : state) {
        bare.Execute("BEGIN");
        const auto keyList = bare.Read("A_Keys");
        std::vector<std::string> values;
        for (std::size_t begin = 0; begin < keyList.size();) {
            auto end = keyList.find(',', begin);
            if (end == std::string::npos)
                end = keyList.size();
            values.push_back(bare.Read(keyList.substr(begin, end - begin)));
            begin = end + 1;
        }
        bare.Execute("COMMIT");
        benchmark::DoNotOptimize(values);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BareLoadInOneTransaction)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
