/*
 * Checks how an sms: address is built from a number and a text and how it is taken apart again.
 * The table sends each body through Make and back through Read, so the two must stay each other's
 * inverse; the single tests cover the reduction of numbers and addresses that Make would not
 * write.
 */
#include "sms/SmsUrl.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct EncodingCase {
    const char* name;
    std::string body;
    // Just the part after "?body="; the test adds the rest.
    std::string encoded;
};

void PrintTo(const EncodingCase& bodyCase, std::ostream* out) {
    *out << bodyCase.name;
}

class SmsUrlEncodingTest : public testing::TestWithParam<EncodingCase> {};

// The body goes percent-encoded UTF-8, so that no character of the text ends or splits the address.
TEST_P(SmsUrlEncodingTest, TheBodyIsPercentEncodedUtf8AndReadsBackAsWritten) {
    const auto& [name, body, encoded] = GetParam();
    // The number is already in its reduced form, otherwise it could not read back unchanged.
    const auto url = SmsUrl::Make("+43800133133", body);
    EXPECT_EQ(url, "sms:+43800133133?body=" + encoded);
    const auto read = SmsUrl::Read(url);
    // An assertion, because the lines below dereference the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->number, "+43800133133");
    EXPECT_EQ(read->body, body);
}

// Escapes work on bytes, not characters: "ö" is C3 B6 in UTF-8 and becomes %C3%B6. A blank is %20
// and never "+", and a real plus is escaped as %2B.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SmsUrlEncodingTest,
    testing::Values(EncodingCase{"Plain", "Hilfe-Notruf_1.2~", "Hilfe-Notruf_1.2~"},
                    EncodingCase{"Blanks", "Ich bin gehörlos", "Ich%20bin%20geh%C3%B6rlos"},
                    EncodingCase{"Umlauts", "äöüÄÖÜß", "%C3%A4%C3%B6%C3%BC%C3%84%C3%96%C3%9C%C3%9F"},
                    EncodingCase{"LineBreaks", "Wo:\nHier\r\n", "Wo%3A%0AHier%0D%0A"},
                    EncodingCase{"QuerySeparators", "A&B=C?D#E+F%", "A%26B%3DC%3FD%23E%2BF%25"},
                    EncodingCase{"Emoji", "🚑!", "%F0%9F%9A%91%21"},
                    EncodingCase{"Euro", "5 €", "5%20%E2%82%AC"}),
    [](const testing::TestParamInfo<EncodingCase>& bodyCase) { return std::string(bodyCase.param.name); });

TEST(SmsUrlTest, TheNumberKeepsItsDigitsAndALeadingPlus) {
    EXPECT_EQ(SmsUrl::Empfaenger("+43 800 133 133"), "+43800133133");
    EXPECT_EQ(SmsUrl::Empfaenger("0664/123-45 67"), "06641234567");
    EXPECT_EQ(SmsUrl::Empfaenger("(0664) 12+3"), "0664123") << "a plus inside the number is no prefix";
    EXPECT_EQ(SmsUrl::Empfaenger("Mama"), "");
    // A plus with no digit after it is no number, so the result is empty, as for "Mama".
    EXPECT_EQ(SmsUrl::Empfaenger("+"), "");
    // Make reduces the number itself, so callers can pass it as it was typed.
    EXPECT_EQ(SmsUrl::Make("0664 1234567", "x"), "sms:06641234567?body=x");
}

TEST(SmsUrlTest, ReadTakesOnlySmsAddressesAndLeavesBrokenEscapesAsTheyAre) {
    EXPECT_FALSE(SmsUrl::Read("tel://144"));
    EXPECT_FALSE(SmsUrl::Read("https://example.at/?body=x"));
    const auto noBody = SmsUrl::Read("sms:144");
    ASSERT_TRUE(noBody);
    EXPECT_EQ(noBody->number, "144");
    // A missing body reads as an empty text, not as a failure.
    EXPECT_EQ(noBody->body, "");
    // Only "%25" is a whole escape and becomes "%"; "%2x" and the last "%" stay, which gives
    // "50%%2x%". The field before the body is skipped.
    const auto otherFields = SmsUrl::Read("sms:144?subject=x&body=50%25%2x%");
    ASSERT_TRUE(otherFields);
    EXPECT_EQ(otherFields->body, "50%%2x%");
}

} // namespace
