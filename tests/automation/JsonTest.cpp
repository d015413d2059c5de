/*
 * Checks the exact text that Json writes, mostly as tables of a value and its expected output.
 * Strings are escaped, and repaired where their bytes are not valid UTF-8; numbers without a JSON
 * form become null; objects keep the order in which their keys were given. Compact writes
 * everything on one line, and Pretty adds line breaks and indents.
 */
#include "automation/Json.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct Case {
    const char* name;
    Json value;
    std::string written;
};

TEST(JsonTest, WritesStringsEscapedAndUtf8AsItStands) {
    // The control characters are given with their length of 3, as the string would otherwise end
    // before its zero byte.
    const Case cases[] = {
        {"plain", "Notruf", R"("Notruf")"},
        {"quote", "Sag \"Hallo\"", R"("Sag \"Hallo\"")"},
        {"backslash", "C:\\Daten", R"("C:\\Daten")"},
        {"short escapes", "a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {"other control characters", std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"utf-8", "Angehörige €", R"("Angehörige €")"},
        {"delete and slash", "\x7f/", "\"\x7f/\""},
        {"empty", "", R"("")"},
        {"four-byte character", "\xf0\x9f\x9a\x91", "\"\xf0\x9f\x9a\x91\""},
    };
    for (const auto& [name, value, written] : cases)
        EXPECT_EQ(value.Compact(), written) << name;
}

// A dump stays valid JSON whatever bytes the app logged or read: each byte that is no part of a
// well-formed character becomes U+FFFD, and the characters around it stay.
TEST(JsonTest, ReplacesEveryByteOfAMalformedSequence) {
    const std::string replacement = "\xef\xbf\xbd";
    // One replacement stands for each bad byte, not for each sequence: C0 AF gives two, ED A0 80,
    // which would be U+D800, three, and F4 90 80 80, which would be U+110000, four. E4 opens a
    // three-byte character, but the s after it is no continuation byte and so it stays.
    const Case cases[] = {
        {"Latin-1 umlaut", "p\xe4sswort", "\"p" + replacement + "sswort\""},
        {"stray continuation byte",
         "a\x80"
         "b",
         "\"a" + replacement + "b\""},
        {"cut off at the end", "Stra\xc3", "\"Stra" + replacement + "\""},
        {"overlong slash", "\xc0\xaf", "\"" + replacement + replacement + "\""},
        {"surrogate", "\xed\xa0\x80", "\"" + replacement + replacement + replacement + "\""},
        {"above U+10FFFF", "\xf4\x90\x80\x80",
         "\"" + replacement + replacement + replacement + replacement + "\""},
        {"invalid before a quote", "\xff\"", "\"" + replacement + "\\\"\""},
    };
    for (const auto& [name, value, written] : cases)
        EXPECT_EQ(value.Compact(), written) << name;
}

TEST(JsonTest, WritesNumbersAndFlags) {
    // 0.1f has to be written from its float digits; widened to double it would read
    // 0.10000000149011612. The large unsigned value lies beyond 32 bits.
    const Case cases[] = {
        {"integer", 42, "42"},
        {"negative integer", -7, "-7"},
        {"large unsigned", std::size_t{1} << 40, "1099511627776"},
        {"byte", std::uint8_t{255}, "255"},
        {"float in its own digits", 0.1f, "0.1"},
        {"double", 0.1, "0.1"},
        {"whole double", 2.0, "2"},
        {"large double", 1e21, "1e+21"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "null"},
        {"infinity", std::numeric_limits<float>::infinity(), "null"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"null", nullptr, "null"},
    };
    for (const auto& [name, value, written] : cases)
        EXPECT_EQ(value.Compact(), written) << name;
}

TEST(JsonTest, KeepsKeysInTheirOrderCompactAndPretty) {
    const Json value = Json::Object{{"z", Json::Array{1, 2}},
                                    {"a", Json::Array{Json::Array{"x", "y"}, Json::Array{}}},
                                    {"m", Json::Object{}},
                                    {"n", Json::Object{{"k", true}}}};
    EXPECT_EQ(value.Compact(), R"({"z":[1,2],"a":[["x","y"],[]],"m":{},"n":{"k":true}})");
    // An array of plain values stays on one line, while one that holds arrays is broken, one
    // element per line; empty arrays and objects stay closed.
    EXPECT_EQ(value.Pretty(), R"({
  "z": [1, 2],
  "a": [
    ["x", "y"],
    []
  ],
  "m": {},
  "n": {
    "k": true
  }
})");
}

} // namespace
