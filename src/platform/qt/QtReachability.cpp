/*
 * Maps what QNetworkInformation reports onto the app's own reachability states, with a missing
 * backend counted as a local network.
 */
#include "platform/qt/QtReachability.h"

Reachability ReachabilityFrom(QNetworkInformation::Reachability reachability,
                              QNetworkInformation::TransportMedium medium) {
    if (reachability == QNetworkInformation::Reachability::Disconnected)
        return Reachability::NotReachable;
    // The medium matters only once the network is not disconnected: Cellular means the carrier's
    // network, while Ethernet, WiFi and an unknown medium all count as local.
    return medium == QNetworkInformation::TransportMedium::Cellular
               ? Reachability::ReachableViaCarrierDataNetwork
               : Reachability::ReachableViaLocalAreaNetwork;
}

void QtReachability::LoadBackend() {
    // The instance is shared by the whole application and lives until it ends.
    if (information_ == nullptr && QNetworkInformation::loadDefaultBackend())
        information_ = QNetworkInformation::instance();
}

Reachability QtReachability::Current() const {
    if (information_ == nullptr)
        return Reachability::ReachableViaLocalAreaNetwork;
    return ReachabilityFrom(information_->reachability(), information_->transportMedium());
}
