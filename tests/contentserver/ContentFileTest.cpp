/*
 * Runs ReadContentFile and RemoveStaleTemporaryFiles against real files on disk. Each test fills a
 * TemporaryFolder of its own and then checks the returned text or the entries that remain. A
 * refused read comes back as an empty optional, so a link that leads outside and a missing file
 * look alike to the caller.
 */
#include "contentserver/ContentFile.h"

#include "TextFiles.h"
#include "contentserver/StaleTemporaryFiles.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ContentFile, FollowsOnlyLinksThatStayInTheFolder) {
    TemporaryFolder root;
    const auto folder = root.Path() / "kavelinapp";
    WriteText(folder / "regionen.txt", "inside");
    WriteText(root.Path() / "secret.txt", "outside");
    fs::create_directories(root.Path() / "elsewhere");
    WriteText(root.Path() / "elsewhere" / "regionen.txt", "outside too");
    fs::create_symlink("regionen.txt", folder / "alias.txt");
    fs::create_symlink("../secret.txt", folder / "up.txt");
    fs::create_symlink(root.Path() / "secret.txt", folder / "absolute.txt");
    // The target has the same file name as the one inside, so comparing names alone would let this
    // link through.
    fs::create_symlink("../elsewhere/regionen.txt", folder / "lookalike.txt");
    // This link leaves the folder and comes back to the file inside. It must be read, so refusing
    // each link text that contains ".." would be too strict.
    fs::create_symlink("../kavelinapp/regionen.txt", folder / "roundabout.txt");
    fs::create_symlink("missing.txt", folder / "dangling.txt");
    // The first hop stays inside and only the second leaves, so the final target has to be
    // checked.
    fs::create_symlink("up.txt", folder / "chain.txt");
    fs::create_directories(folder / "folder.txt");
    ::mkfifo((folder / "pipe.txt").c_str(), 0600);

    struct Row {
        const char* name;
        std::optional<std::string> content;
    };
    // Nothing writes to pipe.txt, so a plain blocking open would hang here instead of failing.
    const std::vector<Row> rows = {
        {"regionen.txt", "inside"},     {"alias.txt", "inside"},        {"roundabout.txt", "inside"},
        {"up.txt", std::nullopt},       {"absolute.txt", std::nullopt}, {"lookalike.txt", std::nullopt},
        {"dangling.txt", std::nullopt}, {"chain.txt", std::nullopt},    {"folder.txt", std::nullopt},
        {"pipe.txt", std::nullopt},     {"missing.txt", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ReadContentFile(folder, row.name), row.content) << row.name;

    // The folder itself may be a link, as when a deployment points at the current release.
    fs::create_directory_symlink(folder, root.Path() / "current");
    EXPECT_EQ(ReadContentFile(root.Path() / "current", "alias.txt"), "inside");
    EXPECT_EQ(ReadContentFile(root.Path() / "current", "up.txt"), std::nullopt);
}

TEST(StaleTemporaryFiles, RemovesOnlyWhatAnInterruptedUpdateLeft) {
    TemporaryFolder root;
    const std::vector<std::string> stale = {".downloadamount.txt.a1B2c3", ".regionamounts.txt.ZZZZZZ"};
    // Near misses of the stale pattern: a suffix of four characters, a hyphen in the suffix, no
    // name between the dots, no leading dot.
    const std::vector<std::string> kept = {"downloadamount.txt",
                                           ".hidden.txt",
                                           ".profile",
                                           ".downloadamount.txt.a1B2",
                                           ".downloadamount.txt.a1-2c3",
                                           "..a1B2c3",
                                           "x.downloadamount.txt.a1B2c3"};
    for (const auto& name : stale)
        WriteText(root.Path() / name, "partial");
    for (const auto& name : kept)
        WriteText(root.Path() / name, "kept");
    // A folder whose name fits the pattern must survive and stay out of the count.
    fs::create_directories(root.Path() / ".folder.txt.a1B2c3");

    EXPECT_EQ(RemoveStaleTemporaryFiles(root.Path()), 2);
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(root.Path() / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(root.Path() / name)) << name;
    EXPECT_TRUE(fs::is_directory(root.Path() / ".folder.txt.a1B2c3"));
}

} // namespace
