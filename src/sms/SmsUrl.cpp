/*
 * Builds and reads "sms:" addresses. Make reduces the number to its digits and encodes the text;
 * Read undoes the encoding and returns both parts, taking the number as it stands.
 */
#include "sms/SmsUrl.h"

#include "server/ServerProtocol.h"

#include <cctype>

namespace {

constexpr std::string_view scheme = "sms:";
constexpr std::string_view bodyField = "body=";

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// A "%" not followed by two hex digits stands for itself.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound ensures both digits exist before they are read: "%41" becomes 4 * 16 + 1 = 65,
        // "A", while a trailing "%4" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

namespace SmsUrl {

std::string Make(std::string_view number, std::string_view body) {
    // A text with a map link holds "?", "&" and "#"; unencoded, they would cut the body short.
    return std::string(scheme) + Empfaenger(number) + "?" + std::string(bodyField) +
           ServerProtocol::PercentEncode(body);
}

std::string Empfaenger(std::string_view number) {
    std::string digits;
    for (const char c : number) {
        // The cast matters because isdigit is undefined for negative values, which bytes of
        // non-ASCII characters can have.
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c == '+' && digits.empty())
            digits = "+";
    }
    // A plus without digits counts as no number, so callers need only test for empty.
    return digits == "+" ? std::string() : digits;
}

std::optional<Parts> Read(std::string_view url) {
    if (!url.starts_with(scheme))
        return std::nullopt;
    url.remove_prefix(scheme.size());
    const auto query = url.find('?');
    Parts parts{PercentDecoded(url.substr(0, query)), ""};
    if (query == std::string_view::npos)
        return parts;
    auto fields = url.substr(query + 1);
    // Fields are split before decoding, so an encoded "&" stays in the text. Unknown fields are
    // passed over, and the last body wins.
    while (!fields.empty()) {
        const auto end = fields.find('&');
        const auto field = fields.substr(0, end);
        if (field.starts_with(bodyField))
            parts.body = PercentDecoded(field.substr(bodyField.size()));
        fields = end == std::string_view::npos ? std::string_view() : fields.substr(end + 1);
    }
    return parts;
}

} // namespace SmsUrl
