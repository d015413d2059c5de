/*
 * Recognises the app's own keys by searching a compile-time list first and then the profile's
 * field table.
 */
#include "storage/StoredKeys.h"

#include "storage/ProfilFields.h"

#include <algorithm>
#include <array>

bool IsFixedKey(std::string_view key) {
    using namespace StoredKeys;
    // A constant added to StoredKeys must be added here too, or IsFixedKey will not know it.
    constexpr std::array fixedKeys = {
        AngehoerigeKeys,    SonstigeKeys,        KrankheitenKeys,  AllergienKeys,       MedikamenteKeys,
        Regionen,           Inserenten,          Region,           IsFirstStart,        UpdateNumber,
        IsDownloadVerified, Nutzungsbedingungen, IsRegionUploaded, ZuletztAktualisiert, IsEnglischeAnsicht};
    return std::ranges::find(fixedKeys, key) != fixedKeys.end() ||
           std::ranges::any_of(ProfilFields, [key](const ProfilField& field) { return field.key == key; });
}
