#pragma once

#include "platform/NetworkReachability.h"

#include <QNetworkInformation>

// What the operating system says about the network. A state it cannot tell counts as reachable, so
// requests are simply tried and fail on their own.
Reachability ReachabilityFrom(QNetworkInformation::Reachability reachability,
                              QNetworkInformation::TransportMedium medium);

// The network as QNetworkInformation reports it. Until LoadBackend, and where no backend loads (a
// box without a network manager), the network counts as reachable. Loading the backend takes a few
// milliseconds (plugins, the system bus), so the window app does it once its first frame is out.
class QtReachability : public NetworkReachability {
public:
    // Call after the QCoreApplication is made; a second call changes nothing.
    void LoadBackend();

    Reachability Current() const override;
    bool HasBackend() const { return information_ != nullptr; }

private:
    const QNetworkInformation* information_ = nullptr;
};
