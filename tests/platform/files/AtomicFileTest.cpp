/*
 * Checks ReplaceFileAtomically on real files in a temporary folder: after a success the content,
 * the permissions and the lack of leftovers, after a failed rename that the old content stays. A
 * temporary file left behind would show up when the folder is listed.
 */
#include "platform/files/AtomicFile.h"

#include "TextFiles.h"
#include "platform/files/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFileAtomically, ReplacesTheFileWithTheAskedPermissionsAndLeavesNoTemporary) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "downloadamount.txt";
    for (const auto permissions :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read}) {
        // Printed in decimal: 384 for 0600 and 420 for 0644.
        SCOPED_TRACE(static_cast<int>(permissions));
        // Longer than the 5 new bytes, so overwriting in place without truncation would leave a
        // visible tail.
        WriteText(file, "a longer old content");
        ASSERT_TRUE(ReplaceFileAtomically(file, "7,3,1", ".pending-", permissions));
        EXPECT_EQ(ReadText(file), "7,3,1");
        EXPECT_EQ(fs::status(file).permissions(), permissions);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"downloadamount.txt"});
    }
}

TEST(ReplaceFileAtomically, AFailedStepKeepsWhatWasThereAndRemovesTheTemporary) {
    const TemporaryFolder folder;
    // A folder cannot be replaced by a file: the rename fails after the temporary file was written.
    const auto occupied = folder.Path() / "regionen.txt";
    WriteText(occupied / "inside", "kept");
    EXPECT_FALSE(ReplaceFileAtomically(occupied, "1,Kufstein", ".pending-", fs::perms::owner_all));
    EXPECT_EQ(ReadText(occupied / "inside"), "kept");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"regionen.txt"});

    // With no parent folder there is nowhere to put the file, and the call reports false.
    EXPECT_FALSE(ReplaceFileAtomically(folder.Path() / "missing" / "regionen.txt", "1,Kufstein", ".pending-",
                                       fs::perms::owner_all));
}

} // namespace
