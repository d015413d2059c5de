// Importing a backup of the largest size a backup may have (1 MiB), into a store that already holds
// one: the whole check and the replacement in one unit, as the app's restore does it.
#include "LargestBackup.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A store that holds the largest backup already, and `run` timed on it.
template <typename Run> void OnStoreHoldingTheLargestBackup(benchmark::State& state, Run run) {
    const auto folder =
        std::filesystem::current_path() / ("kavelin-bench-backup-" + std::to_string(getpid()));
    {
        Settings settings;
        SimPlatform platform(folder / "data");
        SqliteKeyValueStore store((folder / "kavelin.sqlite").string(), platform.log);
        StorageController::Configure(store, platform.dataDirectory, settings);
        const auto backup = LargestBackup();
        if (const auto fault = StorageController::ImportBackup(backup)) {
            state.SkipWithError(fault->c_str());
        } else {
            for (auto _ : state)
                benchmark::DoNotOptimize(run(backup));
            state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(backup.size()));
        }
        StorageController::Reset();
    }
    std::filesystem::remove_all(folder);
}

void BM_ImportLargestBackup(benchmark::State& state) {
    OnStoreHoldingTheLargestBackup(state, StorageController::ImportBackup);
}
BENCHMARK(BM_ImportLargestBackup)->Unit(benchmark::kMillisecond)->Iterations(1);

// The restore's first tap, on the UI thread: the file checked against the store, nothing changed.
void BM_CheckLargestBackup(benchmark::State& state) {
    OnStoreHoldingTheLargestBackup(state, StorageController::CheckBackup);
}
BENCHMARK(BM_CheckLargestBackup)->Unit(benchmark::kMillisecond);

} // namespace
