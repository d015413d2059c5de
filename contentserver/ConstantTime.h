#pragma once

#include <string_view>

// Whether two secrets are equal, in a time that depends on their lengths only: every byte of the
// longer one is looked at, whatever the first difference.
bool ConstantTimeEquals(std::string_view given, std::string_view expected);
