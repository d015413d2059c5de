/*
 * Plays a short NMEA log through QtPositionSource and checks the fix that comes out. The first
 * test writes the log to a temporary folder, listens for updates and runs the event loop by hand:
 * nothing may be reported before Start, and a fix must follow it. The second test starts a source
 * on a path that does not exist, which has to show up within Start as a status, an update and a
 * log line.
 */
#include "platform/qt/QtPositionSource.h"

#include "QtEventLoop.h"
#include "platform/sim/SimLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two seconds at one place near Salzburg, with a dilution of precision of 0.8.
constexpr const char* salzburg = "$GPGGA,080000.00,4748.5694,N,01302.6394,E,1,08,0.8,430.0,M,47.0,M,,*69\n"
                                 "$GPRMC,080000.00,A,4748.5694,N,01302.6394,E,0.0,0.0,241226,,,A*5E\n"
                                 "$GPGGA,080001.00,4748.5694,N,01302.6394,E,1,08,0.8,430.0,M,47.0,M,,*68\n"
                                 "$GPRMC,080001.00,A,4748.5694,N,01302.6394,E,0.0,0.0,241226,,,A*5F\n";

TEST(QtPositionSource, ReplaysAnNmeaLogOnlyOnceStarted) {
    QTemporaryDir folder;
    const auto path = folder.filePath("fix.nmea");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(salzburg);
    file.close();
    SimLog log;
    QtPositionSource source(path, log);
    int updates = 0;
    source.SetOnUpdate([&updates] { ++updates; });
    // The condition is never true, so events run for the full limit and a source that began too
    // early would show in the count.
    DriveEventsUntil([] { return false; }, 20);
    EXPECT_EQ(updates, 0) << "reported before it was started";

    source.Start();
    ASSERT_TRUE(DriveEventsUntil([&source] { return source.Status() == PositionStatus::Fixed; }));
    const auto fix = source.LatestFix();
    ASSERT_TRUE(fix);
    // 4748.5694 N is 47 degrees and 48.5694 minutes: 47 + 48.5694 / 60 = 47.80949. Likewise
    // 1302.6394 E gives 13 + 2.6394 / 60 = 13.04399.
    EXPECT_NEAR(fix->latitude, 47.80949, 1e-6);
    EXPECT_NEAR(fix->longitude, 13.04399, 1e-6);
    ASSERT_TRUE(fix->accuracyMetres);
    EXPECT_NEAR(*fix->accuracyMetres, 8, 0.5);
    // A replayed fix is as new as its replay, whatever day the log was recorded.
    EXPECT_LE(fix->time, source.Now());
    EXPECT_GT(fix->time, source.Now() - 60);
    source.Stop();
}

TEST(QtPositionSource, AnUnreadableLogIsSwitchedOffAndLogged) {
    SimLog log;
    QtPositionSource source("/nonexistent/fix.nmea", log);
    int updates = 0;
    source.SetOnUpdate([&updates] { ++updates; });
    source.Start();
    EXPECT_EQ(source.Status(), PositionStatus::SwitchedOff);
    EXPECT_FALSE(source.LatestFix());
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Position: the NMEA log cannot be read: /nonexistent/fix.nmea");
}

} // namespace
