// A full disk or a store that may not be written: what was stored stays readable, a unit of writes that
// cannot be committed is reported and undone whole, and the next unit tries again.
#include "platform/sim/SimLog.h"
#include "platform/sqlite/FaultyDisk.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FaultCase {
    const char* name;
    FaultyDisk::Fault fault;
    // What Flush has to return while the fault is set.
    FlushResult result;
};

const std::vector<FaultCase> faultCases = {
    {"full disk", FaultyDisk::Fault::Full, FlushResult::NoSpace},
    {"read-only file", FaultyDisk::Fault::ReadOnly, FlushResult::ReadOnly},
};

class UnwritableStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder named after the running test keeps tests apart; it is cleared first in case an
        // earlier run was cut off.
        folder = std::filesystem::temp_directory_path() /
                 ("kavelin-unwritable-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "store.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A store closed in order with Mama saved, as the app leaves it.
    void StoreMama() {
        // Local, so it is closed before the caller sets a fault.
        SqliteKeyValueStore store(path, log);
        store.SetString("Mama", "Mama;0664");
        store.SetString("A_Keys", "Mama");
        ASSERT_EQ(store.Flush(), FlushResult::Committed);
    }
    // Writes without flushing, so the caller sees the result of the commit. Both keys belong to
    // one unit: half of it would list Papa without a value or the reverse.
    static void SavePapa(SqliteKeyValueStore& store) {
        store.SetString("Papa", "Papa;0676");
        store.SetString("A_Keys", "Mama,Papa");
    }
    static void ExpectOnlyMama(SqliteKeyValueStore& store) {
        EXPECT_EQ(store.GetString("A_Keys"), "Mama");
        EXPECT_EQ(store.GetString("Mama"), "Mama;0664");
        EXPECT_FALSE(store.HasKey("Papa"));
    }

    // The fixture outlives the stores inside the tests, so they are closed before the layer is
    // taken away.
    FaultyDisk disk;
    std::filesystem::path folder;
    std::string path;
    SimLog log;
};

TEST_F(UnwritableStoreTest, AFailedCommitIsReportedUndoneWholeAndTriedAgainNextTime) {
    for (const auto& [name, fault, result] : faultCases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StoreMama();
        {
            SqliteKeyValueStore store(path, log);
            // Set after opening, so the fault hits a connection that can already write.
            disk.Set(fault);
            SavePapa(store);
            EXPECT_EQ(store.Flush(), result);
            ExpectOnlyMama(store);

            disk.Set(FaultyDisk::Fault::None);
            // The failed unit was undone, so its writes have to be made again.
            SavePapa(store);
            EXPECT_EQ(store.Flush(), FlushResult::Committed);
        }
        // A new connection shows what reached the file.
        SqliteKeyValueStore reopened(path, log);
        EXPECT_EQ(reopened.GetString("A_Keys"), "Mama,Papa");
        EXPECT_EQ(reopened.GetString("Papa"), "Papa;0676");
    }
}

TEST_F(UnwritableStoreTest, AStoreThatCannotBeWrittenIsOpenedForReading) {
    for (const auto& [name, fault, result] : faultCases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StoreMama();
        // Set before opening: under ReadOnly the layer turns the open into a read-only one, under
        // Full a fresh connection cannot grow its shared memory.
        disk.Set(fault);
        {
            SqliteKeyValueStore store(path, log);
            ExpectOnlyMama(store);
            EXPECT_EQ(store.Entries().size(), 2u);
            SavePapa(store);
            EXPECT_EQ(store.Flush(), result);
            ExpectOnlyMama(store);

            // Room again, or the file made writable: the next unit reaches the disk.
            disk.Set(FaultyDisk::Fault::None);
            // After ReadOnly the file is still open for reading only, so the store has to open it
            // anew before this commit can succeed.
            SavePapa(store);
            EXPECT_EQ(store.Flush(), FlushResult::Committed);
            EXPECT_EQ(store.GetString("A_Keys"), "Mama,Papa");
        }
        SqliteKeyValueStore reopened(path, log);
        EXPECT_EQ(reopened.GetString("Papa"), "Papa;0676");
    }
}

} // namespace
