#pragma once

#include "platform/Calendar.h"
#include "platform/sim/VirtualClock.h"

#include <chrono>
#include <cmath>

// The date on virtual time: a fixed first day, moving on by one day per 24 virtual hours. Tests set
// the first day to put a run at the date they need.
class SimCalendar : public Calendar {
public:
    static constexpr std::chrono::year_month_day defaultFirstDay{std::chrono::year(2026),
                                                                 std::chrono::January, std::chrono::day(1)};

    explicit SimCalendar(const VirtualClock& clock)
        : clock_(clock) {}

    std::chrono::year_month_day Today() const override {
        const auto days = std::chrono::days(static_cast<long>(std::floor(clock_.Now() / 86400.0)));
        return std::chrono::sys_days(firstDay_) + days;
    }

    void SetFirstDay(std::chrono::year_month_day firstDay) { firstDay_ = firstDay; }

private:
    const VirtualClock& clock_;
    std::chrono::year_month_day firstDay_ = defaultFirstDay;
};
