/*
 * Turns calendar dates into fixed-width ten-character text and back; the reader checks shape,
 * digits and calendar in that order and gives nullopt at the first that fails.
 */
#include "storage/StoredDate.h"

#include <algorithm>
#include <cstdio>

namespace {

// all_of is true for an empty range, so emptiness is checked on its own.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Has no overflow check: its callers pass at most four digits, already checked by IsDigits.
unsigned NumberOf(std::string_view digits) {
    unsigned number = 0;
    for (const char digit : digits)
        number = number * 10 + static_cast<unsigned>(digit - '0');
    return number;
}

} // namespace

std::string StoredDateText(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> StoredDateFromText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
    if (!IsDigits(year) || !IsDigits(month) || !IsDigits(day))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(NumberOf(year))),
                                           std::chrono::month(NumberOf(month)),
                                           std::chrono::day(NumberOf(day))};
    // year_month_day holds whatever it is given: 2023-02-30 gets this far, and ok() turns it away.
    if (!date.ok())
        return std::nullopt;
    return date;
}
