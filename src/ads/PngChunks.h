#pragma once

#include <string_view>

// Whether the bytes are a PNG file whole: the signature, then chunks each with a matching checksum,
// the header first, image data, and the end chunk. Reads no pixels, so a stored banner can be checked
// for a cut or damaged file without the memory its decoding takes.
bool IsWholePng(std::string_view bytes);
