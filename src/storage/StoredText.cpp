/*
 * Cuts stored text into pieces and reads them back without failing on missing ones.
 */
#include "storage/StoredText.h"

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        // "a;" leaves an empty rest here, so the next pass adds "" as the last piece.
        text.remove_prefix(end + 1);
    }
}

std::string_view TrimLineBreaks(std::string_view text) {
    const auto first = text.find_first_not_of("\r\n");
    // Text of nothing but line breaks would make substr throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of("\r\n") - first + 1);
}

std::string FieldAt(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}
