#pragma once

#include "platform/PositionSource.h"
#include "platform/sim/VirtualClock.h"

// The simulated device's positioning on virtual time. Scripts say where the device is ("position LAT
// LON ACCURACY"), that it lost its fix or that access is denied; the source reports it only while it
// runs, and counts its starts so tests can tell that it never ran.
class SimPositionSource : public PositionSource {
public:
    explicit SimPositionSource(const VirtualClock& clock)
        : clock_(clock) {}

    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    PositionStatus Status() const override;
    std::optional<PositionFix> LatestFix() const override;
    double Now() const override { return clock_.Now(); }

    // A fix measured now.
    void SetFix(double latitude, double longitude, double accuracyMetres);
    void LoseFix();
    void Deny();
    void SwitchOff();

    int StartCount() const { return startCount_; }

private:
    void Changed();

    const VirtualClock& clock_;
    PositionStatus status_ = PositionStatus::NoFixYet;
    std::optional<PositionFix> fix_;
    bool running_ = false;
    int startCount_ = 0;
};
