/*
 * Turns a Json tree into text. Compact and Pretty both start the recursive Write, which appends to
 * one string and takes its form from the indent: a negative one means a single line, otherwise it
 * is the number of blanks per level. Strings and object keys go through JsonQuoted, arrays and
 * objects through WriteList, which calls back into Write for the items one level deeper.
 */
#include "automation/Json.h"

#include "settings/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The value keeps its own type up to std::to_chars, which gives the shortest digits that read back
// as that type: 0.1f becomes 0.1, while the same value widened to double would become
// 0.10000000149011612.
template <typename Floating> void WriteNumber(std::string& out, Floating value) {
    // JSON has no infinities and no NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc())
        out.append(digits.data(), end);
}

// Needs an indent of 0 or more, since a negative product would become a huge count in the cast.
// WriteList calls it only when multiline, which Write never sets for the compact form.
void WriteIndentation(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent * depth), ' ');
}

// Writes each item on a line of its own, or all on one line, between the brackets.
template <typename Items, typename WriteItem>
void WriteList(std::string& out, const Items& items, char open, char close, bool multiline, int indent,
               int depth, WriteItem writeItem) {
    out += open;
    bool first = true;
    for (const auto& item : items) {
        // Compact gives [1,2] and Pretty [1, 2]. In the multiline form a line break follows the
        // comma, so a blank there would be left at the end of the line.
        if (!first)
            out += indent >= 0 && !multiline ? ", " : ",";
        first = false;
        if (multiline)
            WriteIndentation(out, indent, depth + 1);
        writeItem(item);
    }
    if (multiline)
        WriteIndentation(out, indent, depth);
    out += close;
}

} // namespace

std::string JsonQuoted(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    // U+FFFD, the replacement character: a JSON text must be well-formed UTF-8 whatever the app logged.
    static constexpr std::string_view replacement = "\xef\xbf\xbd";
    std::string quoted = "\"";
    while (!text.empty()) {
        const char each = text.front();
        const auto length = Utf8::CharacterLength(text);
        if (length == 0) {
            quoted += replacement;
            // Only one byte is dropped, so a valid character right after a broken one is still
            // found.
            text.remove_prefix(1);
            continue;
        }
        if (length > 1) {
            quoted += text.substr(0, length);
            text.remove_prefix(length);
            continue;
        }
        text.remove_prefix(1);
        switch (each) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\b':
            quoted += "\\b";
            break;
        case '\f':
            quoted += "\\f";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (const auto byte = static_cast<unsigned char>(each); byte < 0x20) {
                quoted += "\\u00";
                quoted += hexDigits[byte >> 4];
                quoted += hexDigits[byte & 0xf];
            } else {
                quoted += each;
            }
        }
    }
    quoted += '"';
    return quoted;
}

// Searches in the order of insertion, so the first of two equal keys wins. The pointer leads into
// this object and ends with it.
const Json* Json::Member(std::string_view key) const {
    if (const auto* object = std::get_if<Object>(&value_))
        for (const auto& [name, value] : *object)
            if (name == key)
                return &value;
    return nullptr;
}

std::string Json::Compact() const {
    std::string out;
    Write(out, -1, 0);
    return out;
}

std::string Json::Pretty() const {
    std::string out;
    Write(out, 2, 0);
    return out;
}

bool Json::HoldsContainer() const {
    return std::holds_alternative<Array>(value_) || std::holds_alternative<Object>(value_);
}

void Json::Write(std::string& out, int indent, int depth) const {
    const bool pretty = indent >= 0;
    // The branches cover the whole variant; a type added to value_ without a branch here would
    // silently write nothing.
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (const auto* flag = std::get_if<bool>(&value_)) {
        out += *flag ? "true" : "false";
    } else if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        out += std::to_string(*integer);
    } else if (const auto* single = std::get_if<float>(&value_)) {
        WriteNumber(out, *single);
    } else if (const auto* number = std::get_if<double>(&value_)) {
        WriteNumber(out, *number);
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        out += JsonQuoted(*text);
    } else if (const auto* array = std::get_if<Array>(&value_)) {
        // One array or object among the items, even an empty one, breaks the array over several
        // lines: [1, 2] stays together, [1, [2]] does not.
        bool nested = false;
        for (const auto& item : *array)
            nested = nested || item.HoldsContainer();
        WriteList(out, *array, '[', ']', pretty && nested, indent, depth,
                  [&](const Json& item) { item.Write(out, indent, depth + 1); });
    } else if (const auto* object = std::get_if<Object>(&value_)) {
        // An empty object stays {} in both forms, without a line break between the braces.
        WriteList(out, *object, '{', '}', pretty && !object->empty(), indent, depth, [&](const auto& member) {
            out += JsonQuoted(member.first);
            out += pretty ? ": " : ":";
            member.second.Write(out, indent, depth + 1);
        });
    }
}
