#pragma once

#include "ads/BannerDownloads.h"
#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "records/Inserent.h"
#include "settings/Settings.h"

#include <vector>

class AdController;

// The list of every advertiser of the selected region: one row per advertiser, a button that shows its
// banner. A row's tap opens the advertiser's details and counts the click on the content server.
class AlleInserentenController : public Controller {
public:
    // The settings must outlive the controller.
    AlleInserentenController(Platform& platform, const Settings& settings)
        : platform_(platform)
        , settings_(settings) {}

    void attach() override;
    void activate() override;

    // Rebuilds the rows from the store; the control that opens the list shows its Panel.
    void ShowAlleInserenten();
    void EventController_DownloadWerbebannerFinished(const Inserent& inserent);
    void EventController_DownloadInserentenFinished();

    const EntryTemplate* adTemplate = nullptr;
    Node* transformAlleInserentenContent = nullptr;
    Panel* animatorAdDetails = nullptr;
    Panel* animatorAlleInserenten = nullptr;
    AdController* adController = nullptr;
    // The placeholder "Ersatzwerbebanner", shown until a row's banner is read.
    PictureRef defaultSprite;
    // The app's controller, which fetches a banner the data folder lacks.
    BannerDownloads* appController = nullptr;
    // The advertisers of the rows, read when the list was built: a banner read after a region change
    // finds its own row, not the one at its new position.
    std::vector<Inserent> lstInserenten;
    // The rows, at the positions of their advertisers in lstInserenten.
    std::vector<Button*> lstButtons;

private:
    void RowClicked(const Inserent& inserent);
    void UpdateWerbebanner(const Inserent& inserent);
    RequestTask UpdateWerbebannerTask(Inserent inserent);

    Platform& platform_;
    const Settings& settings_;
    // Last, so the tasks are gone before the fields they use.
    TaskScope tasks_{platform_.tasks};
};
