#pragma once

#include "platform/AppLifecycle.h"

// Records what the app asked of its process; the runner ends its loop once HasQuit() holds.
class SimAppLifecycle : public AppLifecycle {
public:
    void Quit() override { hasQuit_ = true; }
    void MoveToBackground() override { ++backgroundCount_; }

    bool HasQuit() const { return hasQuit_; }
    int BackgroundCount() const { return backgroundCount_; }

private:
    bool hasQuit_ = false;
    int backgroundCount_ = 0;
};
