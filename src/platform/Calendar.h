#pragma once

#include <chrono>

// Today's date on the device, for what the app dates: the day the data sheet was last changed.
class Calendar {
public:
    virtual ~Calendar() = default;

    virtual std::chrono::year_month_day Today() const = 0;
};
