/*
 * Turns the signals of a Qt positioning source into a status and a latest fix. The source is made
 * once, by Prepare or the first Start, and Start and Stop switch its updates. Its signals arrive
 * in Updated and Failed, which go through Report, the one place that changes the status and
 * notifies. Fix times are seconds on the clock started in the constructor, so they compare
 * directly with Now.
 */
#include "platform/qt/QtPositionSource.h"

#include <QDateTime>
#include <QFile>
#include <QMetaEnum>
#include <QNmeaPositionInfoSource>
#include <algorithm>
#include <cmath>

namespace {

// Only while a call panel is shown: a fix a second keeps the card current for the call.
constexpr int updateIntervalMs = 1000;
// What an NMEA receiver's dilution of precision is multiplied with to give metres; a typical figure
// for a phone's receiver.
constexpr double nmeaRangeErrorMetres = 5;

} // namespace

QtPositionSource::QtPositionSource(QString nmeaLog, Log& log)
    : nmeaLog_(std::move(nmeaLog))
    , log_(log) {
    sinceStart_.start();
}

QtPositionSource::~QtPositionSource() = default;

double QtPositionSource::Now() const {
    return static_cast<double>(sinceStart_.nsecsElapsed()) / 1e9;
}

std::optional<PositionFix> QtPositionSource::LatestFix() const {
    // Stop leaves the status and the fix alone, so the last fix can still be read afterwards; its
    // age is Now() minus its time.
    if (status_ != PositionStatus::Fixed)
        return std::nullopt;
    return fix_;
}

void QtPositionSource::MakeSource() {
    // Set before anything can fail, so an unreadable log or a missing backend is tried only once.
    // The source then stays null, and each Start from the stopped state reports SwitchedOff.
    made_ = true;
    if (!nmeaLog_.isEmpty()) {
        auto file = std::make_unique<QFile>(nmeaLog_);
        if (!file->open(QIODevice::ReadOnly)) {
            log_.Error("Position: the NMEA log cannot be read: " + nmeaLog_.toStdString());
            return;
        }
        auto nmea = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        nmea->setUserEquivalentRangeError(nmeaRangeErrorMetres);
        // The source reads from the file as it plays, so the file becomes its child and lives as
        // long; release() then keeps the unique_ptr from deleting it too.
        file->setParent(nmea.get());
        nmea->setDevice(file.release());
        source_ = std::move(nmea);
    } else {
        source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        if (!source_) {
            log_.Info("Position: no positioning backend");
            return;
        }
    }
    log_.Info("Position: " + source_->sourceName().toStdString());
    source_->setUpdateInterval(updateIntervalMs);
    QObject::connect(source_.get(), &QGeoPositionInfoSource::positionUpdated, source_.get(),
                     [this](const QGeoPositionInfo& info) { Updated(info); });
    QObject::connect(source_.get(), &QGeoPositionInfoSource::errorOccurred, source_.get(),
                     [this](QGeoPositionInfoSource::Error error) { Failed(error); });
}

void QtPositionSource::Prepare() {
    if (!made_)
        MakeSource();
}

void QtPositionSource::Start() {
    if (running_)
        return;
    running_ = true;
    Prepare();
    if (!source_) {
        // running_ is already set, so this notifies from inside Start.
        Report(PositionStatus::SwitchedOff);
        return;
    }
    source_->startUpdates();
}

void QtPositionSource::Stop() {
    running_ = false;
    if (source_)
        source_->stopUpdates();
}

void QtPositionSource::Updated(const QGeoPositionInfo& info) {
    if (!running_ || !info.isValid() || !info.coordinate().isValid())
        return;
    const auto coordinate = info.coordinate();
    // A live fix stamped 2500 ms ago gets Now() - 2.5. A timestamp ahead of the system clock
    // counts as age 0, so no fix lies in the future.
    auto time = Now();
    // A replayed log is measured as it is played; a real fix may be older than its delivery.
    if (nmeaLog_.isEmpty() && info.timestamp().isValid())
        time -= static_cast<double>(
                    std::max<qint64>(0, info.timestamp().msecsTo(QDateTime::currentDateTimeUtc()))) /
                1000;
    std::optional<double> accuracy;
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)) {
        const auto metres = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
        // A NaN, infinite or negative figure leaves the accuracy empty but keeps the fix.
        if (std::isfinite(metres) && metres >= 0)
            accuracy = metres;
    }
    fix_ = PositionFix{coordinate.latitude(), coordinate.longitude(), accuracy, time};
    Report(PositionStatus::Fixed);
}

void QtPositionSource::Failed(QGeoPositionInfoSource::Error error) {
    log_.Info(std::string("Position: ") +
              QMetaEnum::fromType<QGeoPositionInfoSource::Error>().valueToKey(error));
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        Report(PositionStatus::NotAllowed);
        break;
    case QGeoPositionInfoSource::ClosedError:
    case QGeoPositionInfoSource::UnknownSourceError:
        Report(PositionStatus::SwitchedOff);
        break;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        // No fix within the interval: the last one is no longer where the phone is.
        Report(PositionStatus::NoFixYet);
        break;
    case QGeoPositionInfoSource::NoError:
        break;
    }
}

void QtPositionSource::Report(PositionStatus status) {
    status_ = status;
    // Any status but Fixed drops the old fix, so a later reader cannot take it for a current one.
    if (status != PositionStatus::Fixed)
        fix_.reset();
    // After Stop a late error still changes the status, but nobody is notified.
    if (running_)
        NotifyUpdate();
}
