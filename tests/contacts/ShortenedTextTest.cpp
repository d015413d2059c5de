#include "contacts/ShortenedText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ShortenedTextTest, LengthsAreCountedInUtf16CodeUnits) {
    struct Row {
        std::string text;
        std::string shown;
    };
    const std::string a22(22, 'a');
    const std::vector<Row> rows = {
        {std::string(24, 'a'), std::string(24, 'a')},
        {std::string(25, 'a'), a22 + "..."},
        {"", ""},
        // "ä" is two bytes but one unit: 24 units stay whole.
        {"ä" + std::string(23, 'a'), "ä" + std::string(23, 'a')},
        {std::string(20, 'a') + "äöü" + "xy", std::string(20, 'a') + "äö..."},
        // A character outside the basic plane is two units and is not cut in half.
        {std::string(22, 'a') + "\U0001F691", std::string(22, 'a') + "\U0001F691"},
        {std::string(21, 'a') + "\U0001F691" + "aa", std::string(21, 'a') + "..."},
        {std::string(20, 'a') + "\U0001F691" + "aaa", std::string(20, 'a') + "\U0001F691" + "..."},
        // A malformed byte counts as one unit and never runs past the end.
        {std::string(24, 'a') + "\xC3", a22 + "..."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ShortenedText(row.text, 24, 22), row.shown) << row.text;
}

} // namespace
