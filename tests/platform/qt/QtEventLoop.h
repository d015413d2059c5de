#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the Qt event loop until `done` holds, for at most `maxRounds` rounds; returns whether it holds.
inline bool DriveEventsUntil(const std::function<bool()>& done, int maxRounds = 2000) {
    // Wakes every round up, so a round never waits for an event that never comes.
    QTimer wakeUp;
    wakeUp.start(5);
    for (int round = 0; round < maxRounds && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}
