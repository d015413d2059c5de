#pragma once

#include <string>
#include <string_view>

// The plain file name that a request target names in the content folder, or the HTTP status that
// refuses the target (then `name` is empty).
struct ContentPath {
    std::string name;
    int refusal = 0;
};

// Decodes the percent-escapes of the whole target first, so that no encoding of "..", "/" or "\"
// slips past the checks; decoding happens once, so a double-encoded escape stays literal.
ContentPath ResolveContentPath(std::string_view target);
