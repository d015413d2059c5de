#include "ads/AdController.h"
#include "ads/AdDetailsController.h"
#include "ads/AlleInserentenController.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"

#include <memory>

namespace {

// A row of the advertiser list: a button that shows the banner itself, without text.
std::unique_ptr<Button> MakeAdRow() {
    return std::make_unique<Button>("Inserent");
}

} // namespace

// The advertiser screens: the details of one advertiser and the list of all advertisers of the region;
// and what the banner rotation needs beyond the banner bar of the main screen.
void BuildAdPanels(ScreenContext& context) {
    const auto& nav = context.nav;
    nav->adController->defaultSprite = context.pictures.ersatzwerbebanner;
    nav->adController->appController = nav->app;

    auto& details = context.PanelOf(ScreenNumber::AdDetails);
    auto* detailsController = context.AddController<AdDetailsController>(context.platform);
    auto* detailsContent = details.Add<Node>("transformPnlAdDetails");
    detailsController->imgInserent =
        details.Add<Image>(*detailsContent, "imgInserent", context.pictures.ersatzwerbebanner);
    detailsController->defaultSprite = context.pictures.ersatzwerbebanner;
    detailsController->btnAnrufen = details.Add<Button>(*detailsContent, "btnAnrufen");
    detailsController->btnWeb = details.Add<Button>(*detailsContent, "btnWeb");
    // Dimmed until an advertiser is shown: before that there is nobody to call.
    detailsController->btnAnrufen->SetInteractable(false);
    detailsController->btnAnrufen->SetImageColor(AdDetailsController::AnrufenNotUsable);
    detailsController->btnWeb->SetInteractable(false);
    detailsController->btnWeb->SetImageColor(AdDetailsController::WebNotUsable);
    OnClick(detailsController->btnAnrufen, [detailsController] { detailsController->BtnAnrufen_Clicked(); });
    OnClick(detailsController->btnWeb, [detailsController] { detailsController->BtnWeb_Clicked(); });
    // From one partner on to all of them.
    OnClick(details.Add<Button>(*detailsContent, "btnAlleInserenten"),
            [nav] { nav->Go(ScreenNumber::AdDetails, ScreenNumber::AlleInserenten); });

    auto& list = context.PanelOf(ScreenNumber::AlleInserenten);
    auto* listController =
        context.AddController<AlleInserentenController>(context.platform, context.settings);
    auto* listContent = list.Add<Node>(
        *list.Add<Node>(*list.Add<Node>(*list.Add<Node>("transformPnlAlleInserentenMainContent"),
                                        "transformPnlAlleInserenten"),
                        "transformSvAlleInserenten"),
        "transformAlleInserentenContent");
    listController->adTemplate = context.screen.AddTemplate(EntryTemplate(MakeAdRow));
    listController->transformAlleInserentenContent = listContent;
    listController->animatorAdDetails = &details.panel();
    listController->animatorAlleInserenten = &list.panel();
    listController->adController = nav->adController;
    listController->defaultSprite = context.pictures.ersatzwerbebanner;
    listController->appController = nav->app;
    // Every opening rebuilds the rows, whichever control opens the list.
    auto wasShown = std::make_shared<bool>(false);
    list.panel().Changed().Add([listController, panel = &list.panel(), wasShown] {
        const bool shown = panel->State() != "Hidden";
        if (shown && !*wasShown)
            listController->ShowAlleInserenten();
        *wasShown = shown;
    });
}
