#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` (UTF-8) when it is at most `maxLength` UTF-16 code units long, as the screen's text engine
// counts; otherwise its first `keptLength` code units followed by "...". A character outside the
// basic plane counts two units and is never split: it is dropped whole when only its first unit fits.
std::string ShortenedText(std::string_view text, std::size_t maxLength, std::size_t keptLength);
