/*
 * Builds the addresses and forms sent to the content server, and reads, raises and rewrites its
 * count texts. The functions work on text alone: they share no state and send nothing. A count
 * text is split, its numbers are parsed, one is raised, and the result is joined again. A bad
 * number travels up as an empty optional, from ParseInteger through ParseRaisableCount to the
 * public functions, so a caller gets a whole new text or none. The split pieces are views into the
 * given text, which must outlive them.
 */
#include "server/ServerProtocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

namespace ServerProtocol {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // Once a first non-blank character exists, a last one does too, so this search needs no check
    // of its own.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    long long value = 0;
    // from_chars skips no white space, hence the Trim before it. It takes a leading "-" but no
    // "+".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the end of the text: "12a" parses as 12 but stops at the "a" and is refused.
    // A number too large for long long sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A count read from the server, which one more must not overflow.
std::optional<long long> ParseRaisableCount(std::string_view text) {
    const auto count = ParseInteger(text);
    if (!count || *count == std::numeric_limits<long long>::max())
        return std::nullopt;
    return count;
}

// Pieces between separators, the empty ones left out.
std::vector<std::string_view> NonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto end = text.find(separator);
        // Without a further separator `end` is npos, and substr then takes the whole rest. "a;;b;"
        // gives "a" and "b".
        const auto piece = text.substr(0, end);
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

} // namespace

std::string Url(std::string_view baseUrl, std::string_view path) {
    // Every path begins with "/".
    while (!baseUrl.empty() && baseUrl.back() == '/')
        baseUrl.remove_suffix(1);
    return std::string(baseUrl) + std::string(path);
}

Form CredentialsForm(const UploadCredentials& credentials) {
    return {{"username", credentials.username}, {"password", credentials.password}};
}

Form WithField(Form form, std::string_view name, std::string value) {
    form.push_back({std::string(name), std::move(value)});
    return form;
}

std::string PercentEncode(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold for bytes from
        // 0x80 up.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // The high four bits come first, then the low four: byte 0xC3 gives hex[12] and
            // hex[3], so "%C3".
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

std::string BannerPath(std::string_view name) {
    // A "/" in the name becomes "%2F", so the name cannot add a folder level.
    return std::string(Folder) + PercentEncode(name) + ".png";
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        unsigned value = 0;
        const auto* first = text.data() + i + 1;
        // The length is checked first, so that from_chars never reads past the end. It must use up
        // both digits: "%4G" stops after the "4" and is refused.
        if (i + 3 > text.size() || std::from_chars(first, first + 2, value, 16).ptr != first + 2)
            return std::nullopt;
        decoded += static_cast<char>(value);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    return decoded;
}

std::optional<InstallationCounts> ParseInstallationCount(std::string_view text) {
    InstallationCounts counts{0, 0, 0};
    // Applies to a text of no characters at all; one of blanks goes on to the parser and gives
    // none.
    if (text.empty())
        return counts;
    std::size_t position = 0;
    for (auto& count : counts) {
        // After the last part `position` is size + 1, so a missing part ends here. "1,2" has size
        // 3 and position 4 when the third count is due. With "1,2," the position equals the size,
        // and the empty part fails to parse instead.
        if (position > text.size())
            return std::nullopt;
        const auto end = std::min(text.find(',', position), text.size());
        const auto parsed = ParseRaisableCount(text.substr(position, end - position));
        if (!parsed)
            return std::nullopt;
        count = *parsed;
        position = end + 1;
    }
    return counts;
}

std::string FormatInstallationCount(const InstallationCounts& counts) {
    return std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," + std::to_string(counts[2]);
}

// At most one count is raised: the words are tried in order and the first match wins. The counts
// must be below the largest long long, which ParseInstallationCount ensures for those it returns.
InstallationCounts RaiseInstallationCount(InstallationCounts counts, std::string_view systemDescription) {
    std::string lower(systemDescription);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const auto contains = [&lower](std::string_view word) { return lower.find(word) != std::string::npos; };
    if (contains("android"))
        ++counts[0];
    else if (contains("ios") || contains("iphone") || contains("mac"))
        ++counts[1];
    else if (contains("windows"))
        ++counts[2];
    return counts;
}

std::optional<std::string> CountListWithOneMore(std::string_view countList, std::string_view name) {
    auto records = NonEmptyPieces(countList, ';');
    // `records` holds views, so the new record's text lives out here, where it lasts until the
    // join below.
    std::string raised;
    const auto found = std::find_if(records.begin(), records.end(), [name](std::string_view record) {
        const auto parts = NonEmptyPieces(record, ',');
        return !parts.empty() && parts.front() == name;
    });
    if (found != records.end()) {
        const auto parts = NonEmptyPieces(*found, ',');
        // Parts after the count are left out: "A,4,x" becomes "A,5". A name without a count gives
        // none and does not start again at 1.
        const auto count = parts.size() > 1 ? ParseRaisableCount(parts[1]) : std::nullopt;
        if (!count)
            return std::nullopt;
        raised = std::string(name) + "," + std::to_string(*count + 1);
        *found = raised;
    } else {
        raised = std::string(name) + ",1";
        records.push_back(raised);
    }
    std::string text;
    for (const auto record : records) {
        if (!text.empty())
            text += ';';
        text += record;
    }
    return text;
}

bool IsCountList(std::string_view countList) {
    // A text without records passes, as all_of is true for an empty range. The largest long long
    // passes too, though CountListWithOneMore refuses to raise it.
    return std::ranges::all_of(NonEmptyPieces(countList, ';'), [](std::string_view record) {
        const auto parts = NonEmptyPieces(record, ',');
        return parts.size() >= 2 && ParseInteger(parts[1]).has_value();
    });
}

bool IsCountName(std::string_view name) {
    return !name.empty() && std::ranges::none_of(name, [](char c) {
        return c == ',' || c == ';' || std::iscntrl(static_cast<unsigned char>(c));
    });
}

} // namespace ServerProtocol
