#include "sms/SmsLaenge.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

std::string Times(std::size_t count, const std::string& text) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

struct LengthCase {
    const char* name;
    std::string text;
    bool ucs2;
    std::size_t zeichen;
    std::size_t teile;
};

void PrintTo(const LengthCase& lengthCase, std::ostream* out) {
    *out << lengthCase.name;
}

class SmsLaengeTest : public testing::TestWithParam<LengthCase> {};

TEST_P(SmsLaengeTest, TheTextTakesItsEncodingsUnitsAndParts) {
    const auto& expected = GetParam();
    const auto laenge = MeasureSms(expected.text);
    EXPECT_EQ(laenge.ucs2, expected.ucs2);
    EXPECT_EQ(laenge.zeichen, expected.zeichen);
    EXPECT_EQ(laenge.teile, expected.teile);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SmsLaengeTest,
    testing::Values(
        // GSM: 160 in one SMS, 153 in each part of a longer one.
        LengthCase{"GsmOneFull", Times(160, "a"), false, 160, 1},
        LengthCase{"GsmTwoParts", Times(161, "a"), false, 161, 2},
        LengthCase{"GsmTwoFull", Times(306, "a"), false, 306, 2},
        LengthCase{"GsmThreeParts", Times(307, "a"), false, 307, 3},
        // The German letters are GSM's own, as are the line break and the signs of an address.
        LengthCase{"UmlautsStayGsm", "äöüÄÖÜß\n@$§_!?#&%/", false, 18, 1},
        LengthCase{"UmlautsFillOneSms", Times(160, "ü"), false, 160, 1},
        // The extension's characters take two units, and never straddle two parts.
        LengthCase{"EuroTakesTwo", "5 €", false, 4, 1},
        LengthCase{"ExtensionAtTheLimit", Times(79, "a") + Times(40, "€"), false, 159, 1},
        LengthCase{"ExtensionMovesWholeToTheNextPart", Times(152, "a") + "€" + Times(152, "a"), false, 306,
                   3},
        LengthCase{"BracketsAndPipe", "[]{}|^~\\", false, 16, 1},
        // Anything else sends the whole text in UCS-2: 70, then 67 a part; an emoji takes two.
        LengthCase{"DashForcesUcs2", "Unfall – Hilfe", true, 14, 1},
        LengthCase{"Ucs2OneFull", "🚑" + Times(68, "a"), true, 70, 1},
        LengthCase{"Ucs2TwoParts", "🚑" + Times(69, "a"), true, 71, 2},
        LengthCase{"EmojiNeverSplit", Times(66, "a") + "🚑" + Times(66, "a"), true, 134, 3},
        LengthCase{"Ucs2ThreeParts", "±" + Times(134, "a"), true, 135, 3},
        LengthCase{"BrokenUtf8IsNoGsm", std::string("a\xff"), true, 2, 1}),
    [](const testing::TestParamInfo<LengthCase>& lengthCase) { return std::string(lengthCase.param.name); });

} // namespace
