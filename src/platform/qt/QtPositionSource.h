#pragma once

#include "platform/Log.h"
#include "platform/PositionSource.h"

#include <QElapsedTimer>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QString>
#include <memory>

// The device's positioning through Qt Positioning, or the replay of an NMEA log when one is named
// (how the window's tests get a fix on a machine without positioning). The Qt source is made by
// Prepare or the first Start, so the app's start loads no positioning plugin before it wants to. Without any
// backend plugin the status is "switched off"; a backend that never answers (GeoClue without its service)
// leaves it at "no fix yet", and the card says what to tell the dispatcher instead.
class QtPositionSource : public PositionSource {
public:
    // An empty `nmeaLog` means the device's own positioning.
    QtPositionSource(QString nmeaLog, Log& log);
    ~QtPositionSource() override;

    // Makes the source, loading its plugin, without asking for the position.
    void Prepare();
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    PositionStatus Status() const override { return status_; }
    std::optional<PositionFix> LatestFix() const override;
    double Now() const override;

private:
    void MakeSource();
    void Updated(const QGeoPositionInfo& info);
    void Failed(QGeoPositionInfoSource::Error error);
    void Report(PositionStatus status);

    QString nmeaLog_;
    Log& log_;
    QElapsedTimer sinceStart_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    bool made_ = false;
    bool running_ = false;
    PositionStatus status_ = PositionStatus::NoFixYet;
    std::optional<PositionFix> fix_;
};
