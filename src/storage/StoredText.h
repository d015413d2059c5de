#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a stored text between separators; "" is one empty piece. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The text without the line breaks at its ends, which server texts written on another system carry.
std::string_view TrimLineBreaks(std::string_view text);

// Piece `index`, or "" when the text has fewer pieces: old or damaged values still load.
std::string FieldAt(const std::vector<std::string>& fields, std::size_t index);
