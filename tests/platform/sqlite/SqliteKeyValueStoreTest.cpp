/*
 * Runs the key-value store against real SQLite files in a temporary folder. OpenStore opens the
 * same path each time, so a test gets a second connection by calling it twice, or a fresh look at
 * the file by resetting the first store and opening again. Writes gather in a unit that other
 * connections cannot see until Flush commits it. Problems show as lines in the SimLog and as Flush
 * results.
 */
#include "platform/sqlite/SqliteKeyValueStore.h"

#include "platform/files/TemporaryFolder.h"
#include "platform/sim/SimLog.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

class SqliteKeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { path = (folder / "store.sqlite").string(); }

    std::unique_ptr<SqliteKeyValueStore> OpenStore() {
        return std::make_unique<SqliteKeyValueStore>(path, log);
    }

    TemporaryFolder temporary;
    // Initialised from temporary, which therefore has to be declared before it.
    std::filesystem::path folder = temporary.Path();
    std::string path;
    SimLog log;
};

TEST_F(SqliteKeyValueStoreTest, OneValuePerKeyOfEitherKind) {
    auto store = OpenStore();
    store->SetString("Region", "5");
    store->SetInt("IsFirstStart", 0);
    EXPECT_TRUE(store->HasKey("Region"));
    EXPECT_TRUE(store->HasKey("IsFirstStart"));
    EXPECT_FALSE(store->HasKey("A_Keys"));
    // The default 1 differs from the stored 0, so a zero taken for a missing value would show.
    EXPECT_EQ(store->GetInt("IsFirstStart", 1), 0);
    EXPECT_EQ(store->GetInt("Missing", 1), 1);
    EXPECT_EQ(store->GetString("Missing", "k.A."), "k.A.");
    // FindString tells a missing key from an empty one; the other kind reads as empty.
    store->SetString("Empty", "");
    EXPECT_EQ(store->FindString("Missing"), std::nullopt);
    EXPECT_EQ(store->FindString("Empty"), std::optional<std::string>(""));
    EXPECT_EQ(store->FindString("IsFirstStart"), std::optional<std::string>(""));
    EXPECT_EQ(store->FindString("Region"), std::optional<std::string>("5"));
    store->DeleteKey("Empty");

    // Writing the other kind replaces the value; reading the wrong kind gives the default.
    store->SetInt("Region", 7);
    EXPECT_EQ(store->GetString("Region", "none"), "none");
    EXPECT_EQ(store->GetInt("Region"), 7);

    store->DeleteKey("Region");
    EXPECT_FALSE(store->HasKey("Region"));
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
}

TEST_F(SqliteKeyValueStoreTest, KeepsTextExactly) {
    auto store = OpenStore();
    // The explicit length carries the text past its zero byte; without it the string would end
    // there and the test would not notice a store that cuts at a zero.
    const std::string text = std::string("Ärztenotdienst;141;\n  \0tail", 27);
    store->SetString("Ärztenotdienst", text);
    store->SetString("Empty", "");
    store->Flush();
    // Closing and opening again makes the following reads come from the file, not from the
    // connection that wrote.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetString("Ärztenotdienst"), text);
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
}

TEST_F(SqliteKeyValueStoreTest, ReadsSeeUnflushedWritesAndFlushMakesThemDurable) {
    auto store = OpenStore();
    store->SetString("Mama", "Mama;0664");
    EXPECT_EQ(store->GetString("Mama"), "Mama;0664");

    // A second connection sees only what was committed.
    auto observer = std::make_unique<SqliteKeyValueStore>(path, log);
    EXPECT_FALSE(observer->HasKey("Mama"));
    store->Flush();
    // The observer's earlier read must not pin an old state, or it would still miss Mama here.
    EXPECT_EQ(observer->GetString("Mama"), "Mama;0664");

    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "Mama");
    EXPECT_EQ(std::get<std::string>(entries[0].second), "Mama;0664");
    EXPECT_TRUE(log.Lines().empty());
}

// Reads grouped together see one state of the store, whatever another connection commits meanwhile;
// a write among them ends the group and is committed by Flush like any other.
TEST_F(SqliteKeyValueStoreTest, ReadsTogetherSeeOneStateAndAWriteAmongThemIsKept) {
    auto store = OpenStore();
    store->SetString("A_Keys", "Mama");
    ASSERT_EQ(store->Flush(), FlushResult::Committed);
    auto other = OpenStore();
    {
        const ReadTogether read(*store);
        EXPECT_EQ(store->GetString("A_Keys"), "Mama");
        // The commit has to succeed while the group is open: the reader does not block the writer,
        // and the group keeps its older state.
        other->SetString("A_Keys", "Mama,Papa");
        ASSERT_EQ(other->Flush(), FlushResult::Committed);
        EXPECT_EQ(store->GetString("A_Keys"), "Mama");

        store->SetString("Papa", "Papa;0676");
        // The write ended the group, so the read shows what the other connection committed in the
        // meantime.
        EXPECT_EQ(store->GetString("A_Keys"), "Mama,Papa");
        EXPECT_EQ(store->Flush(), FlushResult::Committed);
    }
    {
        // A group opened inside a unit of writes reads that unit and leaves it open for its Flush.
        store->SetString("Oma", "Oma;0650");
        const ReadTogether read(*store);
        EXPECT_EQ(store->GetString("Oma"), "Oma;0650");
    }
    // Leaving the group committed nothing, so the other connection does not see Oma before the
    // Flush.
    EXPECT_FALSE(other->HasKey("Oma"));
    EXPECT_EQ(store->Flush(), FlushResult::Committed);
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetString("A_Keys"), "Mama,Papa");
    EXPECT_EQ(store->GetString("Papa"), "Papa;0676");
    EXPECT_EQ(store->GetString("Oma"), "Oma;0650");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteKeyValueStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    {
        // The block closes the stream, so all bytes are in the file before the store opens it.
        std::ofstream garbage(path, std::ios::binary);
        garbage << "this is no database, just bytes that a crash or a copy left behind";
    }
    auto store = OpenStore();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(store->MovedAsideAs(), "store.sqlite.damaged");
    store->SetString("A_Keys", "Mama");
    EXPECT_EQ(store->Flush(), FlushResult::Committed);
    EXPECT_EQ(store->GetString("A_Keys"), "Mama");

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, "error");
    EXPECT_NE(log.Lines()[0].text.find("store.sqlite.damaged"), std::string::npos) << log.Lines()[0].text;
    std::ifstream kept(path + ".damaged", std::ios::binary);
    std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptText.substr(0, 10), "this is no");

    // A second damaged file does not overwrite the first one kept aside.
    store.reset();
    // Side files of the first store belong to the old database and must not be applied to the new
    // garbage.
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << "more garbage"; }
    store = OpenStore();
    EXPECT_EQ(store->MovedAsideAs(), "store.sqlite.damaged-2");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-2"));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));

    // A sound store was moved nowhere.
    store.reset();
    EXPECT_EQ(OpenStore()->MovedAsideAs(), "");
}

TEST_F(SqliteKeyValueStoreTest, StoreThatCannotBeOpenedIsLeftAloneAndSaysSoOnEveryFlush) {
    // SQLite can neither open a folder as a database nor create a file through a link into a
    // folder that does not exist.
    const std::vector<std::pair<std::string, std::function<void()>>> inThePlace = {
        {"a folder", [this] { std::filesystem::create_directories(path); }},
        {"a dangling link",
         [this] { std::filesystem::create_symlink(folder / "gone" / "store.sqlite", path); }},
    };
    for (const auto& [what, make] : inThePlace) {
        SCOPED_TRACE(what);
        // Removes the folder of the round before, or the link itself; links are not followed.
        std::filesystem::remove_all(path);
        make();
        // A log for each case, so the first line checked below comes from this case.
        SimLog caseLog;
        SqliteKeyValueStore store(path, caseLog);
        store.SetString("A_Keys", "Mama");
        // The failed Flush drops the unit, which is why the key is missing afterwards and the next
        // Flush has nothing to write.
        EXPECT_EQ(store.Flush(), FlushResult::ReadOnly);
        EXPECT_FALSE(store.HasKey("A_Keys"));
        EXPECT_EQ(store.GetString("A_Keys", "none"), "none");
        EXPECT_TRUE(store.Entries().empty());
        // Nothing written, nothing to fail.
        EXPECT_EQ(store.Flush(), FlushResult::Committed);

        // For the dangling link, exists would follow it and report false, so the link itself is
        // asked for.
        EXPECT_TRUE(std::filesystem::is_symlink(path) || std::filesystem::is_directory(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
        ASSERT_FALSE(caseLog.Lines().empty());
        EXPECT_NE(caseLog.Lines()[0].text.find("cannot be opened"), std::string::npos)
            << caseLog.Lines()[0].text;
    }
}

TEST_F(SqliteKeyValueStoreTest, ValueOfAKindTheStoreNeverWritesIsLoggedAndReadAsEmpty) {
    auto store = OpenStore();
    store->SetString("A_Keys", "Mama");
    store->Flush();
    store.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // The x prefix makes the value a blob, neither text nor integer; without a transaction the
        // change is committed at once.
        ASSERT_EQ(sqlite3_exec(db, "UPDATE entries SET value = x'4d616d61' WHERE key = 'A_Keys'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    store = OpenStore();
    EXPECT_EQ(store->GetString("A_Keys"), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("A_Keys"), std::string::npos) << log.Lines()[0].text;
}

} // namespace
