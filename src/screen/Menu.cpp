#include "ads/AdController.h"
#include "contacts/BtnBeendenController.h"
#include "onboarding/RegionAuswaehlenController.h"
#include "practice/Uebungsmodus.h"
#include "screen/ScreenAreas.h"

#include <array>
#include <utility>

// The menu bar of the main screen (help, profile, menu) and the menu its menu button opens over the
// main screen. An entry closes the menu before it opens its Panel, so the way back leads to the main
// screen without it.
MenuBar BuildMenu(ScreenContext& context, RegionAuswaehlenController& region, Uebungsmodus& uebung) {
    const auto& nav = context.nav;
    const auto& pictures = context.pictures;
    auto& main = context.PanelOf(ScreenNumber::Main);

    MenuBar bar{};
    bar.btnHelp = main.Add<Button>("btnHelp");
    bar.imgHelp = main.Add<Image>(*bar.btnHelp, "imgHelp", pictures.spriteHelpDefault);
    bar.btnProfil = main.Add<Button>("btnProfil");
    bar.imgProfil = main.Add<Image>(*bar.btnProfil, "imgProfil", pictures.spriteProfilDefault);
    OnClick(bar.btnProfil, [nav] { nav->Go(ScreenNumber::Main, ScreenNumber::Profil); });
    auto* btnMenu = main.Add<Button>("btnMenu");
    bar.imgMenuPoints = main.Add<Image>(*btnMenu, "imgMenuPoints", pictures.spriteMenuPointsDefault);

    auto* menu = main.AddPanel(main.panel(), "animatorPnlMenu", PanelAnimators::ShowHide());
    nav->adController->animatorPnlMenu = menu;
    OnClick(btnMenu, [menu] { menu->Show(); });
    // The shade around the menu: a tap beside it closes it.
    OnClick(main.Add<Button>(*menu, "btnMenuSchliessen"), [menu] { menu->Hide(); });

    const std::array<std::pair<const char*, ScreenNumber>, 5> entries = {
        {{"btnHinzufuegen", ScreenNumber::ListeAuswaehlen},
         {"btnRegionAuswaehlen", ScreenNumber::RegionAuswaehlen},
         {"btnAlleInserenten", ScreenNumber::AlleInserenten},
         {"btnUeber", ScreenNumber::Ueber},
         {"btnWerkseinstellungen", ScreenNumber::Werkseinstellungen}}};
    for (const auto& [field, screen] : entries)
        OnClick(main.Add<Button>(*menu, field), [nav, menu, screen = screen, region = &region] {
            menu->Hide();
            nav->Go(ScreenNumber::Main, screen);
            // The stored region is the one in view when the user comes to change it.
            if (screen == ScreenNumber::RegionAuswaehlen) {
                region->FillIfEmpty();
                region->SetRegion();
            }
        });
    // A switch: the menu stays open, the band shows at once.
    uebung.togUebungsmodus = main.Add<Toggle>(*menu, "togUebungsmodus", false);
    auto* beenden = context.AddController<BtnBeendenController>(context.platform);
    OnClick(main.Add<Button>(*menu, "btnBeenden"), [menu, beenden] {
        menu->Hide();
        beenden->QuitApplication();
    });
    return bar;
}
