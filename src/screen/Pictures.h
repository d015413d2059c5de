#pragma once

#include "contacts/SonstigePictures.h"
#include "platform/PictureCodec.h"

#include <memory>
#include <string>

// The screen's pictures. The app's logic tells them apart by name only; the front end draws the
// picture of that name from its assets.
struct Pictures {
    static PictureRef Named(std::string name) {
        auto picture = std::make_shared<Picture>();
        picture->name = std::move(name);
        return picture;
    }

    PictureRef euronotruf_icon = Named("euronotruf_icon");
    PictureRef feuerwehr_icon = Named("feuerwehr_icon");
    PictureRef polizei_icon = Named("polizei_icon");
    PictureRef rettung_icon = Named("rettung_icon");
    PictureRef erstehilfe_icon = Named("erstehilfe_icon");
    PictureRef spriteAngehoeriger = Named("angehoeriger_icon");
    // The default Sonstige picture and the two breakdown services bear the Sonstige names no field has.
    PictureRef spriteSonstiger = Named("default_icon");
    SonstigePictureFields sonstige{Named("apotheke_icon"),
                                   Named("aerztenotdienst_icon"),
                                   Named("bergrettung_icon"),
                                   Named("pannendienst_icon"),
                                   Named("pannendienst_icon"),
                                   Named("gasnotruf_icon"),
                                   Named("vergiftungszentrale_icon"),
                                   Named("rataufdraht_icon")};
    PictureRef ersatzwerbebanner = Named("Ersatzwerbebanner");
    // The menu bar's buttons, each plain and glowing: the tutorial makes the one it speaks of glow.
    PictureRef spriteHelpDefault = Named("help_button");
    PictureRef spriteHelpGlow = Named("help_button_glow");
    PictureRef spriteProfilDefault = Named("profile_button");
    PictureRef spriteProfilGlow = Named("profile_button_glow");
    PictureRef spriteMenuPointsDefault = Named("menu_button");
    PictureRef spriteMenuPointsGlow = Named("menu_button_glow");
};
