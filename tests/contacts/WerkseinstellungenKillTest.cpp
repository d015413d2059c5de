// A process killed at any moment while it fills its store and resets it to the factory settings must
// leave either the filled store or the reset one: never an empty store, never half a reset.
#include "events/EventController.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/Widgets.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/BuiltInRegionen.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* ChosenRegion = "9";
// Every key the filling writes that a reset does not: its contacts and entries begin with this.
constexpr std::string_view FilledPrefix = "U-";

std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (!text.empty()) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// The app on the store of `folder`, through a first start with the terms accepted and a region chosen.
void PrepareStore(const std::filesystem::path& folder) {
    SimPlatform platform(folder / "data");
    SqliteKeyValueStore store((folder / "kavelin.sqlite").string(), platform.log);
    Settings settings;
    StorageController::Configure(store, platform.dataDirectory, settings);
    StorageController::SetupFirstStartIfNeccessary();
    store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
    StorageController::SetRegion(ChosenRegion);
    StorageController::Reset();
}

// Fills the store as a user would, then presses the reset button of the real screen, for ever; one byte
// on `progress` for each reset done.
[[noreturn]] void FillAndResetForever(const std::filesystem::path& folder, int progress) {
    SimPlatform platform(folder / "data");
    SqliteKeyValueStore store((folder / "kavelin.sqlite").string(), platform.log);
    Settings settings;
    EventController::Reset();
    StorageController::Configure(store, platform.dataDirectory, settings);
    auto view = platform.Bind(store);
    const auto screen = BuildMainScreen(view, settings);
    screen->Start();
    screen->AfterFirstFrame();
    auto* reset = dynamic_cast<Button*>(screen->Find("Werkseinstellungen/btnZuruecksetzen"));
    for (unsigned round = 0;; ++round) {
        const auto prefix = std::string(FilledPrefix) + std::to_string(round) + "-";
        for (int i = 0; i < 3; ++i) {
            const AngehoerigerKontakt angehoeriger(prefix + std::to_string(i), "0664 1234567");
            StorageController::Save(&angehoeriger);
        }
        const SonstigerKontakt sonstiger(prefix + "Arzt", "0662 111", "https://arzt.test");
        StorageController::Save(&sonstiger);
        Profil profil;
        for (const auto& field : ProfilFields)
            profil.*field.text = "gegeben";
        StorageController::SaveProfile(profil);
        StorageController::SaveKrankheit({prefix + "Asthma", "2010", "behandelt"});
        reset->Click();
        if (write(progress, "r", 1) != 1)
            std::abort();
    }
}

TEST(WerkseinstellungenKill, AKillAtAnyMomentLeavesTheFilledStoreOrTheResetOne) {
    const TemporaryFolder folder;
    PrepareStore(folder.Path());
    const auto storePath = (folder.Path() / "kavelin.sqlite").string();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::size_t resetsDone = 0;
    int resetStatesSeen = 0;
    constexpr int Rounds = 40;

    for (int round = 0; round < Rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            FillAndResetForever(folder.Path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 60000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the resetting process ended by itself in round " << round;
        char byte = 0;
        while (read(pipeEnds[0], &byte, 1) == 1)
            ++resetsDone;
        close(pipeEnds[0]);

        SimPlatform platform(folder.Path() / "data");
        SqliteKeyValueStore store(storePath, platform.log);
        ASSERT_TRUE(platform.log.Lines().empty()) << "the store was damaged in round " << round;
        Settings settings;
        StorageController::Configure(store, platform.dataDirectory, settings);
        SCOPED_TRACE("round " + std::to_string(round));
        // What a reset keeps and what it puts back is there in every state.
        EXPECT_EQ(store.GetInt(StoredKeys::Nutzungsbedingungen), 1);
        EXPECT_EQ(store.GetInt(StoredKeys::IsFirstStart, 1), 0);
        EXPECT_EQ(store.GetString(StoredKeys::Region), ChosenRegion);
        EXPECT_EQ(store.GetString(StoredKeys::Regionen), BuiltInRegionen);
        EXPECT_FALSE(store.GetString(StoredKeys::Inserenten).empty());
        const auto listed = SplitAtComma(store.GetString("S_Keys"));
        std::set<std::string> expected = {"S_Keys",     "A_Keys", "K_Keys",       "Regionen",
                                          "Inserenten", "Region", "IsFirstStart", "Nutzungsbedingungen"};
        const auto defaults = StorageController::GetDefaultSonstige();
        ASSERT_GE(listed.size(), defaults.size());
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            EXPECT_EQ(listed[i], defaults[i].Name);
            EXPECT_TRUE(store.HasKey(defaults[i].Name)) << defaults[i].Name;
            expected.insert(defaults[i].Name);
        }
        // Beyond that only what one filling wrote; none of it means the store is the reset one.
        bool filled = false;
        for (const auto& [key, value] : store.Entries()) {
            const bool fromFilling =
                key.starts_with(FilledPrefix) || key.starts_with("P_") || key == "A_Keys" || key == "K_Keys";
            filled = filled || fromFilling;
            EXPECT_TRUE(expected.contains(key) || fromFilling) << key << " is left over";
        }
        resetStatesSeen += filled ? 0 : 1;
        StorageController::Reset();
    }
    EXPECT_GT(resetsDone, 0u) << "no reset was ever done";
    std::cout << "[ figures  ] " << Rounds << " kills, " << resetsDone << " resets done, " << resetStatesSeen
              << " kills found the store just reset\n";
}

} // namespace
