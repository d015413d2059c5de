#pragma once

#include "platform/PictureCodec.h"

#include <string_view>
#include <utility>

// The picture of a Sonstige entry, chosen by the record's exact name among the eight default names.
// `pictures` is any controller with the eight picture fields of that table; each controller brings its
// own default picture for every other name.
template <typename PictureFields>
const PictureRef& SonstigerPicture(const PictureFields& pictures, const PictureRef& defaultPicture,
                                   std::string_view name) {
    const std::pair<std::string_view, const PictureRef*> table[] = {
        {"Apotheke", &pictures.apotheke_icon},
        {"Ärztenotdienst", &pictures.aerztenotdienst_icon},
        {"Bergrettung", &pictures.bergrettung_icon},
        {"ARBÖ", &pictures.arboe_icon},
        {"ÖAMTC", &pictures.oeamtc_icon},
        {"Gasnotruf", &pictures.gasnotruf_icon},
        {"Vergiftungszentrale", &pictures.vergiftungszentrale_icon},
        {"Rat auf Draht", &pictures.rataufdraht_icon},
    };
    for (const auto& [pictureName, picture] : table)
        if (pictureName == name)
            return *picture;
    return defaultPicture;
}
