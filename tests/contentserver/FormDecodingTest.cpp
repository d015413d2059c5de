/*
 * Checks DecodeForm with a table of form bodies and their expected fields, in order and with
 * repeated names kept, and with malformed escapes, for which it must return no form at all.
 */
#include "contentserver/FormDecoding.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(FormDecoding, DecodesFieldsInOrder) {
    struct Row {
        const char* body;
        Form form;
    };
    // Splitting has to come before decoding: %3B and %2C become plain characters of a value, and
    // only the first '=' divides name from value, so "a=x=y" gives "x=y". Empty pieces between '&'
    // are skipped, and a name without '=' gets an empty value.
    const std::vector<Row> rows = {
        {"", {}},
        {"username=kavelin&password=p%40ss+word", {{"username", "kavelin"}, {"password", "p@ss word"}}},
        {"action=B%C3%A4cker%2C2%3BOptik%2C1",
         {{"action", "B\xC3\xA4"
                     "cker,2;Optik,1"}}},
        {"a=1&&b&c=", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"a=x=y&a=2", {{"a", "x=y"}, {"a", "2"}}},
        {"%2B=%2b", {{"+", "+"}}},
    };
    for (const auto& row : rows) {
        const auto form = DecodeForm(row.body);
        ASSERT_TRUE(form) << row.body;
        EXPECT_EQ(*form, row.form) << row.body;
    }
    for (const char* malformed : {"a=%", "a=%4", "a=%zz", "%=1", "a=%+1"})
        EXPECT_FALSE(DecodeForm(malformed)) << malformed;
}

} // namespace
