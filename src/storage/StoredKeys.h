#pragma once

#include <string_view>

// The keys the app stores under fixed names. Entry names share the store's one key space with them.
namespace StoredKeys {
inline constexpr std::string_view AngehoerigeKeys = "A_Keys";
inline constexpr std::string_view SonstigeKeys = "S_Keys";
inline constexpr std::string_view KrankheitenKeys = "K_Keys";
inline constexpr std::string_view AllergienKeys = "Al_Keys";
inline constexpr std::string_view MedikamenteKeys = "M_Keys";
inline constexpr std::string_view Regionen = "Regionen";
inline constexpr std::string_view Inserenten = "Inserenten";
inline constexpr std::string_view Region = "Region";
inline constexpr std::string_view IsFirstStart = "IsFirstStart";
inline constexpr std::string_view UpdateNumber = "UpdateNumber";
inline constexpr std::string_view IsDownloadVerified = "IsDownloadVerified";
inline constexpr std::string_view Nutzungsbedingungen = "Nutzungsbedingungen";
inline constexpr std::string_view IsRegionUploaded = "IsRegionUploaded";
// The day the data sheet or one of its entries last changed, as YYYY-MM-DD.
inline constexpr std::string_view ZuletztAktualisiert = "ZuletztAktualisiert";
// 1 while the profile's English view is on, kept from one start to the next; 0 or missing: German.
inline constexpr std::string_view IsEnglischeAnsicht = "IsEnglischeAnsicht";
} // namespace StoredKeys

// True for the fixed keys above and the profile's field keys, whether or not they are stored yet:
// an entry named like one would overwrite it the moment it is written.
bool IsFixedKey(std::string_view key);
