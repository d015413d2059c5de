// Rebuilding the three medical lists of both profile screens, as every list event does: the rows are
// destroyed, the lists are read from the store and the rows made again.
#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Members are constructed in the order declared: the platform needs the folder, the store needs
// the platform's log, and the view is bound to the store. Reordering them would use an object
// before it exists.
class ProfilFixture {
public:
    explicit ProfilFixture(std::int64_t count)
        : folder_(std::filesystem::current_path() / ("kavelin-bench-profil-" + std::to_string(getpid())))
        , platform_(folder_ / "data")
        , store_((folder_ / "kavelin.sqlite").string(), platform_.log)
        , view_(platform_.Bind(store_)) {
        platform_.reachability.Set(Reachability::NotReachable);
        // StorageController is called without an instance, so it must be given this store before
        // the saves below.
        StorageController::Configure(store_, platform_.dataDirectory, settings_);
        store_.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store_.SetInt(StoredKeys::IsFirstStart, 0);
        // The number keeps names within a list distinct; a count of 100 saves 300 entries, and 0
        // saves none.
        for (std::int64_t i = 0; i < count; ++i) {
            const auto n = std::to_string(i);
            StorageController::SaveKrankheit({"Krankheit " + n, "seit 2010", "in Behandlung"});
            StorageController::SaveAllergie({"Allergie " + n, "Niesen", "Schwellung", "mittel"});
            StorageController::SaveMedikament({"Medikament " + n, "Tablette", "täglich"});
        }
        EventController::Reset();
        screen_ = BuildMainScreen(view_, settings_);
        screen_->Start();
        screen_->AfterFirstFrame();
    }
    // The screen goes first, while the store still exists. The library may run a benchmark
    // function several times in one process, which gives the same folder name, so the folder is
    // removed for the next fixture to start empty.
    ~ProfilFixture() {
        screen_.reset();
        EventController::Reset();
        StorageController::Reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    Settings settings_;
    SimPlatform platform_;
    SqliteKeyValueStore store_;
    Platform view_;
    std::unique_ptr<Screen> screen_;
};

void BM_RebuildProfilLists(benchmark::State& state) {
    ProfilFixture fixture(state.range(0));
    // The fixture is built before the loop, so the timing covers the three events and not the
    // saving.
    for (auto _ : state) {
        EventController::FireKrankheitenUpdated();
        EventController::FireAllergienUpdated();
        EventController::FireMedikamenteUpdated();
    }
}
BENCHMARK(BM_RebuildProfilLists)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
