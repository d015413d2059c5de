/*
 * Checks DecimalText against a table of floats, from plain numbers to very large, very small and
 * non-finite ones.
 */
#include "shell/DecimalText.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(DecimalTextTest, TheShortestTextThatReadsBackWithoutExponent) {
    struct Row {
        float value;
        std::string text;
    };
    // 1.0F / 3 needs all eight digits: 0.3333333 would read back as a neighbouring float.
    const std::vector<Row> rows = {
        {400, "400"},
        {0, "0"},
        {19.5F, "19.5"},
        {0.1F, "0.1"},
        {1.0F / 3, "0.33333334"},
        {1e7F, "10000000"},
        {2.5e-5F, "0.000025"},
        {-3.25F, "-3.25"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecimalText(row.value), row.text);
}

} // namespace
