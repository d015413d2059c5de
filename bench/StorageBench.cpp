// Saving a contact with its flush against a bare SQLite commit of the same bytes, and loading lists
// of growing length. Run with scripts/bench.
#include "platform/files/FolderDataDirectory.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/VirtualClock.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <benchmark/benchmark.h>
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

class StorageFixture {
public:
    explicit StorageFixture(const std::string& name)
        : folder_(FreshFolder(name))
        , dataDirectory_(clock_, folder_.string())
        , store_(std::make_unique<SqliteKeyValueStore>((folder_ / "kavelin.sqlite").string(), log_)) {
        StorageController::Configure(*store_, dataDirectory_, settings_);
    }
    ~StorageFixture() {
        StorageController::Reset();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    VirtualClock clock_;
    SimLog log_;
    Settings settings_;
    FolderDataDirectory dataDirectory_;
    std::unique_ptr<SqliteKeyValueStore> store_;
};

const std::string kNumber = "+43664123456";

std::string NameFor(std::int64_t i) {
    return "Kontakt " + std::to_string(i);
}

void BM_SaveWithFlush(benchmark::State& state) {
    StorageFixture fixture("save");
    const AngehoerigerKontakt first(NameFor(-1), kNumber);
    StorageController::Save(&first);
    std::int64_t i = 0;
    for (auto _ : state) {
        const AngehoerigerKontakt kontakt(NameFor(i++), kNumber);
        benchmark::DoNotOptimize(StorageController::Save(&kontakt));
        state.PauseTiming();
        StorageController::DeleteAngehoeriger(kontakt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveWithFlush)->Unit(benchmark::kMicrosecond);

// What Save writes, as two upserts and one commit straight on SQLite with the store's settings.
void BM_BareInsertAndCommit(benchmark::State& state) {
    const auto folder = FreshFolder("bare");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "bare.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    auto write = [&](const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    };
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto name = NameFor(i++);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        write(name, name + ";" + kNumber);
        write("A_Keys", NameFor(-1) + "," + name);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareInsertAndCommit)->Unit(benchmark::kMicrosecond);

void BM_LoadAngehoerige(benchmark::State& state) {
    StorageFixture fixture("load");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        const AngehoerigerKontakt kontakt(NameFor(i), kNumber);
        StorageController::Save(&kontakt);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(StorageController::LoadAngehoerige());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAngehoerige)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
