#pragma once

#include "platform/HttpClient.h"

#include <optional>
#include <string_view>

// The fields of an application/x-www-form-urlencoded body, in order: "+" is a blank and escapes are
// decoded in names and values; a piece without "=" is a name with an empty value. None when an escape
// is malformed.
std::optional<Form> DecodeForm(std::string_view body);
