/*
 * Holds a status and a fix that callers set whether the source runs or not; only a running source
 * notifies of a change. Each setter updates both before it calls Changed, so a listener that reads
 * back sees the new state.
 */
#include "platform/sim/SimPositionSource.h"

void SimPositionSource::Start() {
    // A repeated Start while running is not counted; one after Stop is.
    if (running_)
        return;
    running_ = true;
    ++startCount_;
}

void SimPositionSource::Stop() {
    running_ = false;
}

PositionStatus SimPositionSource::Status() const {
    return status_;
}

std::optional<PositionFix> SimPositionSource::LatestFix() const {
    if (status_ != PositionStatus::Fixed)
        return std::nullopt;
    return fix_;
}

void SimPositionSource::SetFix(double latitude, double longitude, double accuracyMetres) {
    fix_ = PositionFix{latitude, longitude, accuracyMetres, clock_.Now()};
    status_ = PositionStatus::Fixed;
    Changed();
}

void SimPositionSource::LoseFix() {
    fix_.reset();
    status_ = PositionStatus::NoFixYet;
    Changed();
}

void SimPositionSource::Deny() {
    fix_.reset();
    status_ = PositionStatus::NotAllowed;
    Changed();
}

void SimPositionSource::SwitchOff() {
    fix_.reset();
    status_ = PositionStatus::SwitchedOff;
    Changed();
}

void SimPositionSource::Changed() {
    // A stopped source tells no one: what it measured meanwhile is read on the next start.
    if (running_)
        NotifyUpdate();
}
