#include "screen/MainScreen.h"

#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "contacts/DetailsController.h"
#include "screen/KavelinBanner.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"

std::unique_ptr<Screen> BuildMainScreen(Platform& platform, const Settings& settings) {
    auto screen = std::make_unique<Screen>();
    ScreenContext context(platform, settings, *screen);
    auto& nav = *context.nav;
    nav.adController = context.AddController<AdController>(platform, settings);
    nav.detailsController = context.AddController<DetailsController>();
    nav.app = context.AddController<AppController>(platform, settings);
    context.listEntryTemplate = screen->AddTemplate(EntryTemplate());

    // Every Panel in the register; the main screen is brought in by start-up, every Panel starts hidden.
    for (const auto& row : ScreenTable) {
        context.panels.push_back(std::make_unique<PanelBuilder>(
            *screen, screen->Root(), std::string(row.panelName), PanelAnimators::ShowHide()));
        nav.adController->*row.field = &context.panels.back()->panel();
    }
    nav.app->animatorPnlMain = nav.PanelOf(ScreenNumber::Main);
    nav.app->animatorPnlNutzungsbedinungen = nav.PanelOf(ScreenNumber::Nutzungsbedingungen);
    nav.app->kavelinBannerPng = KavelinBannerPng();

    BuildMainPanel(context);
    BuildNotrufeDetails(context);
    BuildListeAuswaehlen(context);
    BuildEditableContactLists(context);
    // The terms' continue button opens the region selection, so that is built first.
    BuildRegionAuswaehlen(context);
    BuildNutzungsbedingungen(context);
    BuildMenu(context);
    BuildAdPanels(context);
    BuildErsteHilfe(context);
    BuildTutorial(context);
    BuildWerkseinstellungen(context);
    BuildUeber(context);
    BuildSicherung(context);
    BuildProfil(context);
    BuildStandort(context);
    BuildLayout(context);
    return screen;
}
