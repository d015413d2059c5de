#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Well-formed UTF-8, as the settings file must be and a JSON text is.
namespace Utf8 {

// The length of the well-formed character at the start of `text`, or 0 when it is none (a stray
// continuation byte, a cut-off, overlong or surrogate sequence, or a value above U+10FFFF).
std::size_t CharacterLength(std::string_view text);

bool IsValid(std::string_view text);

// The characters of `text` as code points; each byte that is no part of a well-formed character
// becomes U+FFFD, as a decoder's replacement would.
std::u32string CodePoints(std::string_view text);

} // namespace Utf8
