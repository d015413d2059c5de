#include "onboarding/RegionAuswaehlenController.h"
#include "screen/ScreenAreas.h"

#include <array>

// The menu of the main screen: its entries open their Panels over the main screen.
void BuildMenu(ScreenContext& context) {
    const auto& nav = context.nav;
    auto& main = context.PanelOf(ScreenNumber::Main);
    const std::array<std::pair<const char*, ScreenNumber>, 6> entries = {
        {{"btnHinzufuegen", ScreenNumber::ListeAuswaehlen},
         {"btnWerkseinstellungen", ScreenNumber::Werkseinstellungen},
         {"btnRegionAuswaehlen", ScreenNumber::RegionAuswaehlen},
         {"btnUeber", ScreenNumber::Ueber},
         {"btnProfil", ScreenNumber::Profil},
         {"btnAlleInserenten", ScreenNumber::AlleInserenten}}};
    for (const auto& [field, screen] : entries)
        OnClick(main.Add<Button>(field), [nav, screen = screen, region = context.regionAuswaehlen] {
            nav->Go(ScreenNumber::Main, screen);
            // The stored region is the one in view when the user comes to change it.
            if (screen == ScreenNumber::RegionAuswaehlen)
                region->SetRegion();
        });
}
