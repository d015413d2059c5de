/*
 * Checks FolderDataDirectory on real files, with a virtual clock that delivers the asynchronous
 * reads. ReadAsync returns a shared read that completes when the clock runs and that the caller
 * must keep alive until then. The tests cover whole-file replacement, listing and deleting, names
 * that must be refused, and whether a folder outlives the object that used it.
 */
#include "platform/files/FolderDataDirectory.h"

#include "platform/sim/VirtualClock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FolderDataDirectoryTest : public ::testing::Test {
protected:
    // Holds the read while the clock runs, since a read without an owner is dropped. A missing
    // file gives nullopt, an empty file an empty string.
    std::optional<std::string> Read(std::string_view name) {
        const auto read = files.ReadAsync(name);
        EXPECT_FALSE(read->IsDone());
        clock.RunDue();
        EXPECT_TRUE(read->IsDone());
        return read->GetResult();
    }

    VirtualClock clock;
    FolderDataDirectory files{clock};
};

} // namespace

TEST_F(FolderDataDirectoryTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    // Contains NUL bytes, so the length 14 is passed explicitly; without it the string would end
    // after the first 8 bytes.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0tail", 14);
    ASSERT_TRUE(files.WriteAtomically("Kavelin.png", "a longer first version of the file"));
    ASSERT_TRUE(files.WriteAtomically("Kavelin.png", picture));
    ASSERT_TRUE(files.WriteAtomically("empty", ""));

    EXPECT_EQ(Read("Kavelin.png"), picture);
    EXPECT_EQ(Read("empty"), std::string());
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(files.Path()))
        onDisk.push_back(entry.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, (std::vector<std::string>{"Kavelin.png", "empty"}));
}

TEST_F(FolderDataDirectoryTest, ListsPlainFilesSortedAndDeletesThem) {
    for (const auto* name : {"Zuckerbäcker.png", "Alpenhof.png", ".hidden", "Bergbahn.png"})
        ASSERT_TRUE(files.WriteAtomically(name, name));
    // A folder must stay out of the list, and Exists, Delete and ReadAsync treat its name as if
    // there were no file.
    fs::create_directory(fs::path(files.Path()) / "folder");

    EXPECT_EQ(files.List(),
              (std::vector<std::string>{".hidden", "Alpenhof.png", "Bergbahn.png", "Zuckerbäcker.png"}));
    EXPECT_TRUE(files.Exists("Alpenhof.png"));
    EXPECT_TRUE(files.Delete("Alpenhof.png"));
    EXPECT_FALSE(files.Exists("Alpenhof.png"));
    EXPECT_FALSE(files.Delete("Alpenhof.png"));
    EXPECT_FALSE(files.Delete("folder"));
    EXPECT_FALSE(files.Exists("folder"));
    EXPECT_EQ(Read("folder"), std::nullopt);
    EXPECT_EQ(Read("Alpenhof.png"), std::nullopt);
}

TEST_F(FolderDataDirectoryTest, ReadOfAFileNobodyWantsIsDropped) {
    ASSERT_TRUE(files.WriteAtomically("a.png", "bytes"));
    // The returned shared_ptr is a temporary and a weak_ptr keeps nothing alive, so the read is
    // gone at the end of this statement and RunDue has to cope without it.
    std::weak_ptr<FileRead> abandoned = files.ReadAsync("a.png");
    EXPECT_TRUE(abandoned.expired());
    clock.RunDue();
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST_F(FolderDataDirectoryTest, RefusesNamesThatLeaveTheFolder) {
    ASSERT_TRUE(files.WriteAtomically("outside.png", "outer bytes"));
    const auto inside = fs::path(files.Path()) / "inside";
    FolderDataDirectory nested(clock, inside);
    std::ofstream(inside / "...") << "dots are a plain name";

    // The first two names lead to the real file in the outer folder, so letting one through would
    // find or change it. The last is 12 characters, outside.png plus a NUL, which a C file call
    // would cut to outside.png.
    const std::vector<std::string> refused{"../outside.png",
                                           (fs::path(files.Path()) / "outside.png").string(),
                                           "inside/...",
                                           "",
                                           ".",
                                           "..",
                                           "a\\b",
                                           std::string("outside.png\0", 12)};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(nested.WriteAtomically(name, "replaced"));
        EXPECT_FALSE(nested.Exists(name));
        EXPECT_FALSE(nested.Delete(name));
        const auto read = nested.ReadAsync(name);
        clock.RunDue();
        ASSERT_TRUE(read->IsDone());
        EXPECT_EQ(read->GetResult(), std::nullopt);
    }
    EXPECT_EQ(Read("outside.png"), "outer bytes");
    EXPECT_EQ(nested.List(), std::vector<std::string>{"..."});
    EXPECT_TRUE(nested.Exists("..."));
}

TEST(FolderDataDirectoryFolder, GivenFolderIsCreatedAndKeptTemporaryOneIsRemoved) {
    VirtualClock clock;
    fs::path temporary;
    {
        FolderDataDirectory scratch(clock);
        temporary = scratch.Path();
        const auto given = temporary / "data" / "dir";
        {
            FolderDataDirectory kept(clock, given);
            ASSERT_TRUE(kept.WriteAtomically("Kavelin.png", "bytes"));
        }
        // Opened after kept was destroyed, which shows that a given folder keeps its content. It
        // is destroyed before scratch, whose destructor removes the whole temporary tree.
        FolderDataDirectory reopened(clock, given);
        EXPECT_TRUE(reopened.Exists("Kavelin.png"));
        EXPECT_TRUE(fs::is_directory(temporary));
    }
    EXPECT_FALSE(fs::exists(temporary));
}
