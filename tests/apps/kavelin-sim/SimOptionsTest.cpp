/*
 * Checks how ParseSimOptions turns arguments into either a SimOptions or a SimOptionsError with a
 * message. The variant holds one of the two, so the tests first assert which one they got and only
 * then read it. They cover options with and without a value, the state without arguments, a value
 * that looks like an option, and the wording of mistakes.
 */
#include "apps/kavelin-sim/SimOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Lets the tests write arguments as a braced list. The views point at string literals, which
// outlive the vector that ends with this call.
std::variant<SimOptions, SimOptionsError> Parse(std::vector<std::string_view> arguments) {
    return ParseSimOptions(arguments);
}

TEST(SimOptions, EveryOptionSetsItsField) {
    const auto parsed =
        Parse({"--data-dir", "/tmp/kavelin data", "--offline", "--content", "content", "--os-description",
               "Android 14", "--terms-accepted", "--script", "walk.scenario", "--print-lists", "--list-ids",
               "--export-card", "karte.pdf", "--lang", "en"});
    // On an error the assertion ends the test here, as std::get would throw below. The streamed
    // message is only read once the assertion has failed, when the variant does hold the error.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<SimOptionsError>(parsed).message;
    const auto& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.dataDirectory, "/tmp/kavelin data");
    EXPECT_EQ(options.content, "content");
    EXPECT_EQ(options.osDescription, "Android 14");
    EXPECT_EQ(options.script, "walk.scenario");
    EXPECT_TRUE(options.offline);
    EXPECT_TRUE(options.termsAccepted);
    EXPECT_TRUE(options.printLists);
    EXPECT_TRUE(options.listIds);
    EXPECT_EQ(options.exportCard, "karte.pdf");
    EXPECT_EQ(options.lang, "en");
}

TEST(SimOptions, TheBackupJobsAndTheCalendarsFirstDay) {
    const auto parsed =
        Parse({"--export-backup", "out.txt", "--import-backup", "in.txt", "--today", "2027-03-05"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<SimOptionsError>(parsed).message;
    const auto& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.exportBackup, "out.txt");
    EXPECT_EQ(options.importBackup, "in.txt");
    EXPECT_EQ(options.today, (std::chrono::year_month_day{std::chrono::year(2027), std::chrono::March,
                                                          std::chrono::day(5)}));
}

TEST(SimOptions, NoArgumentsIsAFirstStartInATemporaryFolderOnline) {
    const auto parsed = Parse({});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const auto& options = std::get<SimOptions>(parsed);
    // Joined with ||, the optionals are tested for having a value at all, so even an empty string
    // set by default would fail.
    EXPECT_FALSE(options.dataDirectory || options.script || options.content || options.osDescription);
    EXPECT_FALSE(options.offline || options.termsAccepted || options.listIds || options.printLists);
}

TEST(SimOptions, AValueMayLookLikeAnOption) {
    // The argument after a value option is its value, whatever it says.
    const auto parsed = Parse({"--os-description", "--offline"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    EXPECT_EQ(std::get<SimOptions>(parsed).osDescription, "--offline");
    EXPECT_FALSE(std::get<SimOptions>(parsed).offline);
}

TEST(SimOptions, MistakesAreNamed) {
    // 2026-02-30 has the right form but names no day, 24.12.2026 names a day in the wrong form,
    // and both give the same kind of message. Option names must match in full, so a single dash, a
    // misspelling or a joined =true is unknown, and so is the empty argument, whose message ends
    // in a blank.
    const struct {
        std::vector<std::string_view> arguments;
        std::string message;
    } cases[] = {
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--offline", "--script"}, "--script needs a value"},
        {{"--content"}, "--content needs a value"},
        {{"--os-description"}, "--os-description needs a value"},
        {{"--export-card"}, "--export-card needs a value"},
        {{"--export-card", "karte.pdf", "--lang", "fr"}, "--lang takes de or en, not fr"},
        {{"--export-backup"}, "--export-backup needs a value"},
        {{"--today", "2026-02-30"}, "--today does not take 2026-02-30"},
        {{"--today", "24.12.2026"}, "--today does not take 24.12.2026"},
        {{"--ofline"}, "unknown option --ofline"},
        {{"--offline", "walk.scenario"}, "unknown option walk.scenario"},
        {{"-offline"}, "unknown option -offline"},
        {{"--offline=true"}, "unknown option --offline=true"},
        {{""}, "unknown option "},
    };
    for (const auto& each : cases) {
        const auto parsed = Parse(each.arguments);
        ASSERT_TRUE(std::holds_alternative<SimOptionsError>(parsed)) << each.message;
        EXPECT_EQ(std::get<SimOptionsError>(parsed).message, each.message);
    }
}

} // namespace
