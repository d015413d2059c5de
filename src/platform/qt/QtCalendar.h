/*
 * Converts Qt's current local date to a std::chrono date, read afresh at each call, so nothing
 * here goes stale at midnight.
 */
#pragma once

#include "platform/Calendar.h"

#include <QDate>

// The device's local date.
class QtCalendar : public Calendar {
public:
    std::chrono::year_month_day Today() const override {
        const QDate today = QDate::currentDate();
        return {std::chrono::year(today.year()), std::chrono::month(static_cast<unsigned>(today.month())),
                std::chrono::day(static_cast<unsigned>(today.day()))};
    }
};
