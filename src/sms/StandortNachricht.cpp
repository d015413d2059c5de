/*
 * Converts a position reading into a self-contained Standort, then words it for messages. The
 * readable coordinates and age come ready-made from the reading; the map link is formatted from
 * the raw degrees.
 */
#include "sms/StandortNachricht.h"

#include "location/StandortText.h"

#include <charconv>

namespace {

// Five decimals (about a metre) with a decimal point, as a URL takes them whatever the locale.
std::string UrlDegrees(double degrees) {
    char digits[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end. 47.8
    // gives "47.80000".
    const auto end = std::to_chars(digits, digits + sizeof digits, degrees, std::chars_format::fixed, 5).ptr;
    return std::string(digits, end);
}

} // namespace

namespace StandortNachricht {

std::optional<Standort> Aus(const StandortController::Reading& reading) {
    if (!reading.fix)
        return std::nullopt;
    return Standort{reading.fix->latitude, reading.fix->longitude, reading.standort,
                    reading.fix->accuracyMetres, reading.alter};
}

std::string Beschreibung(const Standort& standort) {
    std::string details;
    // Without an accuracy the brackets hold the age alone.
    if (standort.genauigkeitMeter)
        details = StandortText::Entfernung(*standort.genauigkeitMeter) + " genau, ";
    return standort.koordinaten + " (" + details + standort.alter + ")";
}

std::string KartenLink(double latitude, double longitude) {
    const auto lat = UrlDegrees(latitude);
    const auto lon = UrlDegrees(longitude);
    // mlat and mlon set the marker; the part after "#" centres the map there at zoom 17.
    return "https://www.openstreetmap.org/?mlat=" + lat + "&mlon=" + lon + "#map=17/" + lat + "/" + lon;
}

std::string FuerAngehoerige(const Standort& standort) {
    // The link comes last, so no punctuation can be taken as part of it.
    return "Hier bin ich gerade: " + Beschreibung(standort) +
           ".\nKarte: " + KartenLink(standort.latitude, standort.longitude);
}

} // namespace StandortNachricht
