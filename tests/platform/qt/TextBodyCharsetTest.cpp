/*
 * Checks that TextBodyAsUtf8 converts a body only when its content type is text and names a known
 * charset other than UTF-8. The other bodies have to come back byte for byte.
 */
#include "platform/qt/TextBodyCharset.h"

#include <gtest/gtest.h>

namespace {

TEST(TextBodyCharset, TextInAnotherCharsetBecomesUtf8AndEverythingElseStaysAsItCame) {
    struct Case {
        const char* contentType;
        std::string body;
        std::string expected;
    };
    // FC and DF are ü and ß in ISO-8859-1, one byte each; read as UTF-8 they are invalid.
    const std::string latin1 = "Gr\xFC\xDF Gott";
    const std::string utf8 = "Grüß Gott";
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const std::string binary("\x89PNG\r\n\x1A\n\0\xFF", 10);
    const Case cases[] = {
        {"text/plain; charset=ISO-8859-1", latin1, utf8},
        {"TEXT/HTML;CHARSET=\"iso-8859-1\"", latin1, utf8},
        {"text/plain; format=flowed; charset=latin1", latin1, utf8},
        {"text/plain; charset=utf-16le", std::string("G\0r\0\xFC\0", 6), "Grü"},
        {"text/plain; charset=UTF-8", utf8, utf8},
        // Invalid UTF-8 is not the client's to repair.
        {"text/plain; charset=utf-8", latin1, latin1},
        {"text/plain", utf8, utf8},
        {"text/plain; charset=no-such-charset", latin1, latin1},
        // Only text is converted: a picture's bytes must survive whatever the header says.
        {"image/png; charset=ISO-8859-1", binary, binary},
        {"", binary, binary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBodyAsUtf8(c.body, c.contentType), c.expected) << c.contentType;
}

} // namespace
