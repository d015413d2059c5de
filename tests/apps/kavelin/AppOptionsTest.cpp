/*
 * Checks that options such as the window size and the font scale parse to their values, and that a
 * bad or absent value makes the whole result empty instead of falling back to a default.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<AppOptions> Parse(std::vector<const char*> arguments) {
    // ParseAppOptions takes the form of main's arguments, where the first entry is the program
    // name.
    arguments.insert(arguments.begin(), "kavelin");
    return ParseAppOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AppOptionsTest, TheWindowSizeIsTheDefaultPhoneWindowUnlessGiven) {
    const auto options = Parse({"--data-dir", "d"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowSize, (WindowSize{450, 800}));

    const auto given = Parse({"--window-size", "1080x2400", "--script", "s"});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->windowSize, (WindowSize{1080, 2400}));
    EXPECT_EQ(given->script, "s");
}

TEST(AppOptionsTest, AWindowSizeThatIsNotTwoPositiveWholeNumbersEndsTheStart) {
    for (const std::string_view size :
         {"", "x", "1080", "1080x", "x2400", "1080X2400", "1080x2400x3", "0x800", "450x0", "-450x800",
          "450x-800", "450.5x800", " 450x800", "450x800 ", "99999999999x800", "100001x800"}) {
        EXPECT_FALSE(ParseWindowSize(size)) << size;
        // A string_view need not end in a zero byte, which the const char* for Parse must.
        const std::string text(size);
        EXPECT_FALSE(Parse({"--window-size", text.c_str()})) << size;
    }
    EXPECT_FALSE(Parse({"--window-size"})) << "without its value";
    // The largest side allowed; 100001 is refused above.
    EXPECT_EQ(ParseWindowSize("100000x1"), (WindowSize{100000, 1}));
}

TEST(AppOptionsTest, AFontScaleIsANumberFromPlainToThreeTimesPlain) {
    EXPECT_FALSE(Parse({"--data-dir", "d"})->fontScale) << "the system's, unless given";
    EXPECT_EQ(Parse({"--font-scale", "1.3"})->fontScale, 1.3);
    EXPECT_EQ(Parse({"--font-scale", "3"})->fontScale, 3.0);
    // Both ends of the range count, so 3 is taken and 3.01 is not.
    for (const char* scale : {"", "0.9", "3.01", "-1.3", "1,3", "1.3x", "nan", "inf"})
        EXPECT_FALSE(Parse({"--font-scale", scale})) << scale;
    EXPECT_FALSE(Parse({"--font-scale"})) << "without its value";
}

} // namespace
