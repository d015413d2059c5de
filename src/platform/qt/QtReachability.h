#pragma once

#include "platform/NetworkReachability.h"

#include <QNetworkInformation>

// What the operating system says about the network. A state it cannot tell counts as reachable, so
// requests are simply tried and fail on their own.
Reachability ReachabilityFrom(QNetworkInformation::Reachability reachability,
                              QNetworkInformation::TransportMedium medium);

// The network as QNetworkInformation reports it. Where no backend loads (a box without a network
// manager), the network counts as reachable. Make it after the QCoreApplication.
class QtReachability : public NetworkReachability {
public:
    QtReachability();

    Reachability Current() const override;
    bool HasBackend() const { return information_ != nullptr; }

private:
    const QNetworkInformation* information_ = nullptr;
};
