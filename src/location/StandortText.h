#pragma once

#include <string>

// The card's texts, written as they are read aloud to a dispatcher.
namespace StandortText {
// "47,80949 Nord, 13,04399 Ost": five decimals (about a metre), decimal comma, hemisphere in words.
std::string Koordinaten(double latitude, double longitude);
// "± 8 m", from a kilometre on "± 1,2 km".
std::string Genauigkeit(double metres);
// The same distance without the sign: "8 m", "1,2 km".
std::string Entfernung(double metres);
// "vor 5 s", "vor 3 min", "vor 2 h"; a fix from the future is new.
std::string Alter(double seconds);
// The seconds until Alter's text next changes.
double SecondsUntilAlterChanges(double seconds);
} // namespace StandortText
