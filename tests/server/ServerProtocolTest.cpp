/*
 * Pins down the texts exchanged with the content server: a list of counts by name, the three
 * installation counts, banner paths and form fields. Most checks feed a text to one function and
 * compare the whole result, with std::nullopt standing for input that is refused. Tables hold the
 * larger sets of cases and print the row's input on failure. The tests share no state and can run
 * in any order.
 */
#include "server/ServerProtocol.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ServerProtocol;

TEST(ServerProtocol, CountListGainsOneForTheName) {
    struct Row {
        std::string list;
        std::string name;
        // std::nullopt expects the whole list to be refused, so there is no text to post.
        std::optional<std::string> posted;
    };
    // The first entry with exactly this name is raised and a missing name is appended with 1.
    // Empty fields, blanks around a count and fields after it are dropped: "Optik, 7 ;;Optik,1"
    // becomes "Optik,8;Optik,1". One unreadable count refuses the list even if another entry
    // matches. The largest 64-bit count is refused when it is the one to raise, but left standing
    // when another name is.
    const Row rows[] = {
        {"Baeckerei,4;Optik,2;", "Optik", "Baeckerei,4;Optik,3"},
        {"Baeckerei,4;Optik,2;", "Kavelin", "Baeckerei,4;Optik,2;Kavelin,1"},
        {"", "Optik", "Optik,1"},
        {"Optik,2,extra", "Optik", "Optik,3"},
        {",,Optik,2", "Optik", "Optik,3"},
        {"Optik, 7 ;;Optik,1", "Optik", "Optik,8;Optik,1"},
        {"optik,2", "Optik", "optik,2;Optik,1"},
        {"Optik", "Optik", std::nullopt},
        {"Optik,zwei;Optik,2", "Optik", std::nullopt},
        {"Optik,9223372036854775807", "Optik", std::nullopt},
        {"Optik,9223372036854775806", "Optik", "Optik,9223372036854775807"},
        {"Optik,9223372036854775808", "Optik", std::nullopt},
        {"Optik,9223372036854775807;Baeckerei,1", "Baeckerei", "Optik,9223372036854775807;Baeckerei,2"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CountListWithOneMore(row.list, row.name), row.posted) << row.list << " + " << row.name;
    EXPECT_TRUE(IsCountList("Baeckerei,4;Optik,2;"));
    EXPECT_TRUE(IsCountList(""));
    EXPECT_FALSE(IsCountList("Baeckerei,4;Optik"));
    EXPECT_FALSE(IsCountList("Optik,2x"));
    for (const std::string name : {"Optik", "Bäckerei Maier", " x "})
        EXPECT_TRUE(IsCountName(name)) << name;
    // The separators ',' and ';' would split the name into further fields. The last element is a
    // string of one NUL character; written as a literal "\0" it would be empty and repeat the
    // first case.
    for (const std::string& name : std::vector<std::string>{"", "Optik,2", "a;b", "Zeile\nZwei", {'\0'}})
        EXPECT_FALSE(IsCountName(name)) << name;
}

TEST(ServerProtocol, InstallationCountIsReadAndRaisedByTheSystem) {
    // An empty text counts as three zeros, but a text with fewer than three fields is refused.
    // Fields after the third are not looked at, so the "x" in "5,2,1,9,x" does no harm.
    EXPECT_EQ(ParseInstallationCount(""), (InstallationCounts{0, 0, 0}));
    EXPECT_EQ(ParseInstallationCount(" 1199 , 310,4\n"), (InstallationCounts{1199, 310, 4}));
    EXPECT_EQ(ParseInstallationCount("5,2,1,9,x"), (InstallationCounts{5, 2, 1}));
    EXPECT_EQ(ParseInstallationCount("5,2"), std::nullopt);
    EXPECT_EQ(ParseInstallationCount("5,zwei,1"), std::nullopt);
    // A count that one more would overflow is not raised, so nothing is posted.
    EXPECT_EQ(ParseInstallationCount("5,9223372036854775807,1"), std::nullopt);
    EXPECT_EQ(ParseInstallationCount("9223372036854775806,0,0"),
              (InstallationCounts{9223372036854775806, 0, 0}));

    const InstallationCounts counts{5, 2, 1};
    struct Row {
        std::string system;
        std::string posted;
    };
    // From 5,2,1 Android raises the first count, iPhone and Mac share the second, and Windows
    // raises the third. Any count stays as it is for Linux.
    const Row rows[] = {{"Android OS 13 / API-33", "6,2,1"},
                        {"iPhone OS 17", "5,3,1"},
                        {"Mac OS X 14", "5,3,1"},
                        {"Windows 11 (10.0.22631) 64bit", "5,2,2"},
                        {"Linux 6.1 Debian", "5,2,1"}};
    for (const auto& row : rows)
        EXPECT_EQ(FormatInstallationCount(RaiseInstallationCount(counts, row.system)), row.posted)
            << row.system;
}

TEST(ServerProtocol, BannerPathsArePercentEncodedAndDecodeBack) {
    EXPECT_EQ(BannerPath("Kavelin"), "/kavelinapp/Kavelin.png");
    EXPECT_EQ(BannerPath("Bäckerei Maier"), "/kavelinapp/B%C3%A4ckerei%20Maier.png");
    // The slashes are encoded and the dots are not, so the name remains a single path segment.
    EXPECT_EQ(BannerPath("a/../b"), "/kavelinapp/a%2F..%2Fb.png");
    EXPECT_EQ(PercentDecode("B%C3%A4ckerei%20Maier"), "Bäckerei Maier");
    // Hex digits are read in either case. A "%" without two hex digits after it refuses the whole
    // text.
    EXPECT_EQ(PercentDecode("%2e%2E"), "..");
    EXPECT_EQ(PercentDecode("bad%2"), std::nullopt);
    EXPECT_EQ(PercentDecode("bad%zz"), std::nullopt);
}

TEST(ServerProtocol, FormsBeginWithTheCredentials) {
    const auto form = WithField(CredentialsForm({"kavelin", "s3cret"}), NameField, "Optik");
    // Form equality includes the order of the fields: WithField appends after the credentials.
    EXPECT_EQ(form, (Form{{"username", "kavelin"}, {"password", "s3cret"}, {"name", "Optik"}}));
}

} // namespace
