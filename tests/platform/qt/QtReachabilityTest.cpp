/*
 * Checks how a network state and a transport medium become a Reachability, and what QtReachability
 * answers while no backend is loaded. The table feeds ReachabilityFrom directly, so it needs no
 * real network. The second test depends on the machine it runs on and is cut short where a backend
 * loads.
 */
#include "platform/qt/QtReachability.h"

#include <gtest/gtest.h>

namespace {

using Medium = QNetworkInformation::TransportMedium;
using State = QNetworkInformation::Reachability;

TEST(QtReachability, OnlyADisconnectedNetworkIsUnreachableAndCellularMeansCarrierData) {
    struct Case {
        State state;
        Medium medium;
        Reachability expected;
    };
    // The state decides first: a disconnected cellular link is still NotReachable. After that the
    // medium only separates Cellular from the other media listed.
    const Case cases[] = {
        {State::Disconnected, Medium::Ethernet, Reachability::NotReachable},
        {State::Disconnected, Medium::Cellular, Reachability::NotReachable},
        {State::Online, Medium::WiFi, Reachability::ReachableViaLocalAreaNetwork},
        {State::Online, Medium::Cellular, Reachability::ReachableViaCarrierDataNetwork},
        {State::Site, Medium::Ethernet, Reachability::ReachableViaLocalAreaNetwork},
        {State::Local, Medium::Unknown, Reachability::ReachableViaLocalAreaNetwork},
        // A state the system cannot tell: requests are tried and fail on their own.
        {State::Unknown, Medium::Unknown, Reachability::ReachableViaLocalAreaNetwork},
        {State::Unknown, Medium::Cellular, Reachability::ReachableViaCarrierDataNetwork},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReachabilityFrom(c.state, c.medium), c.expected)
            << static_cast<int>(c.state) << " over " << static_cast<int>(c.medium);
}

TEST(QtReachability, WithoutABackendTheNetworkCountsAsReachable) {
    QtReachability reachability;
    EXPECT_EQ(reachability.Current(), Reachability::ReachableViaLocalAreaNetwork) << "before the backend";
    reachability.LoadBackend();
    // With a backend the answer follows the real network, so no fixed value can be expected of it.
    if (reachability.HasBackend())
        GTEST_SKIP() << "this system has a network information backend";
    EXPECT_EQ(reachability.Current(), Reachability::ReachableViaLocalAreaNetwork);
}

} // namespace
