// A process killed at any moment while it saves, renames and deletes contacts must leave a store in
// which every listed name has its whole value and no value is left that no list names.
#include "platform/files/FolderDataDirectory.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/VirtualClock.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The number is derived from the name, so a value whose parts come from two different writes shows.
std::string NumberFor(const std::string& name) {
    // std::hash is sure to give equal results only within one program run; the editing process is
    // forked from the test, so both compute the same number. The forty sevens make the value long.
    return "0664" + std::to_string(std::hash<std::string>{}(name) % 10000000) + std::string(40, '7');
}

// Empty text gives one empty part, so the caller checks for it first; "a,b" gives a and b.
std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Without a comma the length is huge, and substr stops at the end of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// Body of the forked child: it loops until it is killed and must not return, or the child would go
// on with the parent's test.
[[noreturn]] void EditContactsForever(const std::string& storePath, unsigned seed) {
    VirtualClock clock;
    SimLog log;
    // A folder of its own would outlive the kill; this one is removed with the test's folder.
    FolderDataDirectory dataDirectory(clock, std::filesystem::path(storePath).parent_path() / "data");
    SqliteKeyValueStore store(storePath, log);
    Settings settings;
    StorageController::Configure(store, dataDirectory, settings);
    std::mt19937 random(seed);
    for (unsigned step = 0;; ++step) {
        const auto stored = StorageController::LoadAngehoerige().value_or(std::vector<AngehoerigerKontakt>{});
        // An empty store can only be added to. Otherwise 0 and 1 save, 2 renames and 3 deletes, so
        // saves are twice as likely as either and the list tends to grow.
        const auto action = stored.empty() ? 0u : random() % 4;
        if (action <= 1) {
            // Seed and step make the name unique, as in K7-3, and each round has its own seed. A
            // comma would split the name in the list.
            const auto name = "K" + std::to_string(seed) + "-" + std::to_string(step);
            const AngehoerigerKontakt kontakt(name, NumberFor(name));
            StorageController::Save(&kontakt);
        } else {
            const auto& old = stored[random() % stored.size()];
            if (action == 2) {
                const auto name = "R" + std::to_string(seed) + "-" + std::to_string(step);
                const AngehoerigerKontakt renamed(name, NumberFor(name));
                StorageController::Update(&renamed, &old);
            } else {
                StorageController::DeleteAngehoeriger(old);
            }
        }
    }
}

TEST(StoreAtomicity, KillAtRandomMomentsLeavesEveryListedContactWhole) {
    const TemporaryFolder folder;
    const auto storePath = (folder.Path() / "kavelin.sqlite").string();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::size_t contactsSeen = 0;

    for (unsigned round = 0; round < 40; ++round) {
        // The parent has no store open here, since the one below is closed at the end of each
        // round; an SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            EditContactsForever(storePath, seed + round);
        // From 2 to just under 32 milliseconds, so kills can fall before, during and after
        // commits.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so its file locks are released before the store is
        // opened.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the editing process ended by itself in round " << round;

        SimLog log;
        SqliteKeyValueStore store(storePath, log);
        ASSERT_TRUE(log.Lines().empty()) << "the store was damaged in round " << round;
        const auto keys = store.GetString("A_Keys");
        std::set<std::string> listed;
        if (!keys.empty()) {
            for (const auto& name : SplitAtComma(keys)) {
                ASSERT_TRUE(listed.insert(name).second) << name << " is listed twice in round " << round;
                EXPECT_EQ(store.GetString(name, "<missing>"), name + ";" + NumberFor(name))
                    << "round " << round;
            }
        }
        for (const auto& [key, value] : store.Entries()) {
            if (key != "A_Keys") {
                EXPECT_TRUE(listed.contains(key)) << key << " is stored but not listed in round " << round;
            }
        }
        // One round may be killed before its first commit, so the count runs over all rounds.
        contactsSeen += listed.size();
    }
    EXPECT_GT(contactsSeen, 0u) << "the editing process never committed anything";
}

} // namespace
