// Importing a backup of the largest size a backup may have (1 MiB), into a store that already holds
// one: the whole check and the replacement in one unit, as the app's restore does it.
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/Backup.h"
#include "storage/StorageController.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Medications, as many as fit into a backup's largest size: one long key list, the import's worst case.
std::string LargestBackup() {
    const std::string header = std::string(Backup::FormatName) + ";" + std::to_string(Backup::Version) + "\n";
    std::string lines;
    std::size_t count = 0;
    for (;; ++count) {
        char line[96];
        std::snprintf(line, sizeof line, "Medikament;Medikament %06zu;Tablette 0.4 mg;täglich\n", count);
        if (header.size() + lines.size() + std::string_view(line).size() + 16 > Backup::MaxBytes)
            break;
        lines += line;
    }
    return header + lines + "Ende;" + std::to_string(count) + "\n";
}

void BM_ImportLargestBackup(benchmark::State& state) {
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
                benchmark::DoNotOptimize(StorageController::ImportBackup(backup));
            state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(backup.size()));
        }
        StorageController::Reset();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportLargestBackup)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
