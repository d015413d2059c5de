#include "screen/MainScreen.h"

#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "contacts/DetailsController.h"
#include "practice/Uebungsmodus.h"
#include "screen/KavelinBanner.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"

std::unique_ptr<Screen> BuildMainScreen(Platform& platform, const Settings& settings) {
    auto screen = std::make_unique<Screen>();
    // First: every controller opens its URLs through the practice mode's hand-off.
    auto& uebung = *screen->AddController(std::make_unique<Uebungsmodus>(platform));
    ScreenContext context(uebung.ScreenPlatform(), settings, *screen);
    auto& nav = *context.nav;
    nav.adController = context.AddController<AdController>(context.platform, settings);
    nav.detailsController = context.AddController<DetailsController>();
    nav.app = context.AddController<AppController>(context.platform, settings);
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
    // After the Panels: the window draws it over every page.
    BuildUebungsband(context, uebung);

    const auto lists = BuildMainPanel(context);
    const auto& notrufName = BuildNotrufeDetails(context);
    BuildListeAuswaehlen(context);
    const auto contacts = BuildEditableContactLists(context, lists);
    auto& region = BuildRegionAuswaehlen(context);
    BuildNutzungsbedingungen(context, region);
    const auto menuBar = BuildMenu(context, region, uebung);
    BuildAdPanels(context);
    BuildErsteHilfe(context);
    BuildTutorial(context, menuBar);
    BuildWerkseinstellungen(context, lists, contacts, uebung);
    BuildUeber(context);
    // Below the about panel's content.
    BuildSicherung(context, lists, contacts);
    BuildProfil(context, *menuBar.btnProfil, *contacts.rueckgaengig);
    // Below the content of the call panels, which the builders above made.
    auto& standort = BuildStandort(context);
    BuildNotrufSms(context, standort, notrufName);
    BuildStandortSenden(context, standort);
    // Last: it takes the layout rectangles the areas made and makes the ones they did not.
    BuildLayout(context);
    return screen;
}
