#pragma once

#include <string>
#include <string_view>

// A text/* body in the character set its Content-Type names, as UTF-8. Other bodies, UTF-8 ones, those
// without a charset and those in a character set Qt does not know come back unchanged.
std::string TextBodyAsUtf8(std::string body, std::string_view contentType);
