#pragma once

#include "platform/NetworkReachability.h"

// The network switch of the simulated device; the scripts' "offline" and "online" flip it.
class SimReachability : public NetworkReachability {
public:
    Reachability Current() const override { return current_; }
    void Set(Reachability reachability) { current_ = reachability; }

private:
    Reachability current_ = Reachability::ReachableViaLocalAreaNetwork;
};
