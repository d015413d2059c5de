#pragma once

#include <functional>
#include <optional>

// Where the device is, as its positioning last measured it.
struct PositionFix {
    double latitude;  // degrees, north positive
    double longitude; // degrees, east positive
    // Radius in metres around the point; none when the device does not say.
    std::optional<double> accuracyMetres;
    // When it was measured, in seconds on the source's own clock (Now()).
    double time;
};

enum class PositionStatus {
    NoFixYet,    // running, or stopped, without a fix; also after the fix was lost
    Fixed,       // LatestFix() holds the current fix
    SwitchedOff, // the device's positioning is off or absent
    NotAllowed,  // the user did not allow the app to ask
};

// The device's position, measured only between Start and Stop, so nothing works or wakes while no
// one looks at it. Updates arrive on the UI thread.
class PositionSource {
public:
    virtual ~PositionSource() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    virtual PositionStatus Status() const = 0;
    // With Fixed, the fix; otherwise none.
    virtual std::optional<PositionFix> LatestFix() const = 0;
    // Seconds on the clock the fixes are timed on.
    virtual double Now() const = 0;

    // Called after each change of status or fix while running.
    void SetOnUpdate(std::function<void()> onUpdate) { onUpdate_ = std::move(onUpdate); }

protected:
    void NotifyUpdate() const {
        if (onUpdate_)
            onUpdate_();
    }

private:
    std::function<void()> onUpdate_;
};
