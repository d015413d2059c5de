#pragma once

#include "location/StandortController.h"

#include <optional>
#include <string>

// The position as the messages pass it on: the card's reading, in the GSM alphabet ("8 m genau" where
// the card shows "± 8 m", so a message keeps 160 characters an SMS), and a map link.
namespace StandortNachricht {

struct Standort {
    double latitude;
    double longitude;
    std::string koordinaten; // as the card reads them
    std::optional<double> genauigkeitMeter;
    std::string alter; // "vor 5 s"
};

// None without a fix.
std::optional<Standort> Aus(const StandortController::Reading& reading);
// "47,80949 Nord, 13,04399 Ost (8 m genau, vor 5 s)".
std::string Beschreibung(const Standort& standort);
// The point on OpenStreetMap, at street level, with nothing that tracks who opens it.
std::string KartenLink(double latitude, double longitude);
// The short text for an Angehöriger: where the sender is, and the map.
std::string FuerAngehoerige(const Standort& standort);

} // namespace StandortNachricht
