#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date in the store and in backups: YYYY-MM-DD.
std::string StoredDateText(std::chrono::year_month_day date);
// None unless the text is exactly a valid date in that form.
std::optional<std::chrono::year_month_day> StoredDateFromText(std::string_view text);
