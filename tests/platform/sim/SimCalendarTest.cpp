#include "platform/sim/SimCalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// The date turns at each full 24 virtual hours after the first day began, across months and years.
TEST(SimCalendar, TheDateMovesOnWithTheVirtualClock) {
    VirtualClock clock;
    SimCalendar calendar(clock);
    EXPECT_EQ(calendar.Today(), SimCalendar::defaultFirstDay);

    calendar.SetFirstDay({year(2026), December, day(31)});
    clock.advance(86400 - 0.5);
    EXPECT_EQ(calendar.Today(), (year_month_day{year(2026), December, day(31)}));
    clock.advance(0.5);
    EXPECT_EQ(calendar.Today(), (year_month_day{year(2027), January, day(1)}));
    clock.advance(59 * 86400.0);
    EXPECT_EQ(calendar.Today(), (year_month_day{year(2027), March, day(1)}));
}

} // namespace
