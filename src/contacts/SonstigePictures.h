#pragma once

#include "platform/PictureCodec.h"

#include <string_view>
#include <utility>

// The pictures of the eight default Sonstige, which three controllers choose from by name.
struct SonstigePictureFields {
    PictureRef apotheke_icon;
    PictureRef aerztenotdienst_icon;
    PictureRef bergrettung_icon;
    PictureRef arboe_icon;
    PictureRef oeamtc_icon;
    PictureRef gasnotruf_icon;
    PictureRef vergiftungszentrale_icon;
    PictureRef rataufdraht_icon;
};

// The picture of a Sonstige entry, chosen by the record's exact name among the eight default names.
// Each controller brings its own default picture for every other name.
inline const PictureRef& SonstigerPicture(const SonstigePictureFields& pictures,
                                          const PictureRef& defaultPicture, std::string_view name) {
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
