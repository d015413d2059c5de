/*
 * Checks the German texts for coordinates, accuracy and age, and the time until the age text
 * changes, by fixed inputs with their exact results.
 */
#include "location/StandortText.h"

#include <gtest/gtest.h>

namespace {

TEST(StandortText, CoordinatesAreWrittenForReadingAloud) {
    struct Row {
        double latitude;
        double longitude;
        const char* expected;
    };
    // 11.3926951 shows the rounding: cut off it would end in 269, rounded it ends in 270.
    const Row rows[] = {
        {47.809490, 13.043990, "47,80949 Nord, 13,04399 Ost"},
        // Rounded, not cut, at the fifth decimal.
        {47.2671049, 11.3926951, "47,26710 Nord, 11,39270 Ost"},
        {-33.856784, -151.215297, "33,85678 Süd, 151,21530 West"},
        // What rounds to zero has no hemisphere.
        {-0.000001, -0.000004, "0,00000 Nord, 0,00000 Ost"},
        {90, 180, "90,00000 Nord, 180,00000 Ost"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StandortText::Koordinaten(row.latitude, row.longitude), row.expected) << row.expected;
}

TEST(StandortText, AccuracyInMetresThenKilometres) {
    EXPECT_EQ(StandortText::Genauigkeit(8.4), "± 8 m");
    // 0.2 would round to 0, but must still read as 1 m.
    EXPECT_EQ(StandortText::Genauigkeit(0.2), "± 1 m");
    EXPECT_EQ(StandortText::Genauigkeit(999.4), "± 999 m");
    // 1450 m lies midway between 1,4 and 1,5 km and must go up.
    EXPECT_EQ(StandortText::Genauigkeit(1450), "± 1,5 km");
    EXPECT_EQ(StandortText::Genauigkeit(25000), "± 25,0 km");
}

TEST(StandortText, AgeAndWhenItsTextChanges) {
    struct Row {
        double seconds;
        const char* expected;
        double untilChange;
    };
    // The wait runs to the next whole unit shown: 125 s is 2 min until 180 s, so 55 s remain, and
    // 7300 s is 2 h until 10800 s, so 3500 s remain. A negative age counts as 0.
    const Row rows[] = {
        {-3, "vor 0 s", 1},      {0, "vor 0 s", 1},       {4.25, "vor 4 s", 0.75},
        {59.5, "vor 59 s", 0.5}, {60, "vor 1 min", 60},   {125, "vor 2 min", 55},
        {3599, "vor 59 min", 1}, {3600, "vor 1 h", 3600}, {7300, "vor 2 h", 3500},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(StandortText::Alter(row.seconds), row.expected) << row.seconds;
        EXPECT_DOUBLE_EQ(StandortText::SecondsUntilAlterChanges(row.seconds), row.untilChange) << row.seconds;
    }
}

} // namespace
