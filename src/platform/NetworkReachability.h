/*
 * Interface that tells which of three ways, if any, reaches the network.
 */
#pragma once

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;

    virtual Reachability Current() const = 0;
};
