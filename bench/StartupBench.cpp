// The start of the app on the deterministic platform: building the main screen, attach, activate and
// the first frame, which grows with none of the lists, then the lists it did not show, from the store.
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

class StartupFixture {
public:
    StartupFixture()
        : folder_(std::filesystem::current_path() / ("kavelin-bench-startup-" + std::to_string(getpid())))
        , platform_(folder_ / "data")
        , store_((folder_ / "kavelin.sqlite").string(), platform_.log)
        , view_(platform_.Bind(store_)) {
        platform_.reachability.Set(Reachability::NotReachable);
        StorageController::Configure(store_, platform_.dataDirectory, settings_);
    }
    ~StartupFixture() {
        EventController::Reset();
        StorageController::Reset();
        std::filesystem::remove_all(folder_);
    }

    // A store after a first start, with the terms accepted and `count` entries in each of the two lists.
    void Prepare(std::int64_t count) {
        StorageController::SetupFirstStartIfNeccessary();
        store_.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        for (std::int64_t i = 0; i < count; ++i) {
            const AngehoerigerKontakt angehoeriger("Person " + std::to_string(i), "+43664123456");
            const SonstigerKontakt sonstiger("Dienst " + std::to_string(i), "0662 1234",
                                             "https://example.org/");
            StorageController::Save(&angehoeriger);
            StorageController::Save(&sonstiger);
        }
        store_.Flush();
    }

    // Up to the first frame, or on to the end of the start, with the lists the frame did not show.
    void Start(bool afterFirstFrame) {
        EventController::Reset();
        auto screen = BuildMainScreen(view_, settings_);
        screen->Start();
        screen->Tick();
        if (afterFirstFrame)
            screen->AfterFirstFrame();
        benchmark::DoNotOptimize(screen.get());
    }

private:
    std::filesystem::path folder_;
    Settings settings_;
    SimPlatform platform_;
    SqliteKeyValueStore store_;
    Platform view_;
};

// To the first frame, which grows with none of the lists, or to the end of the start.
void BM_StartMainScreen(benchmark::State& state, bool afterFirstFrame) {
    StartupFixture fixture;
    fixture.Prepare(state.range(0));
    for (auto _ : state)
        fixture.Start(afterFirstFrame);
}
BENCHMARK_CAPTURE(BM_StartMainScreen, ToFirstFrame, false)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartMainScreen, Whole, true)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
