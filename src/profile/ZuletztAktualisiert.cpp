/*
 * Formats the day of the last change and decides whether the reminder is due, working only on the
 * dates passed in.
 */
#include "profile/ZuletztAktualisiert.h"

#include <cstdio>

namespace ZuletztAktualisiert {

std::string DateText(std::chrono::year_month_day day) {
    char date[16];
    // Day and month are padded to two digits: 5 March 2026 gives "05.03.2026".
    std::snprintf(date, sizeof date, "%02u.%02u.%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return date;
}

std::string Text(std::optional<std::chrono::year_month_day> lastChange, Sprache sprache) {
    return std::string(Caption(Beschriftung::ZuletztAktualisiert, sprache)) + ": " +
           (lastChange ? DateText(*lastChange) : std::string(Caption(Beschriftung::NochNie, sprache)));
}

// For a change on 15.03.2025 the result is false on 14.03.2026 and true from 15.03.2026 on.
bool IsPruefenDue(std::optional<std::chrono::year_month_day> lastChange,
                  std::optional<std::chrono::year_month_day> today) {
    if (!lastChange || !today)
        return false;
    // Compared field by field, a day the month lacks (29 February) lies before the next month's first.
    return *today >= *lastChange + std::chrono::months(12);
}

} // namespace ZuletztAktualisiert
