#pragma once

#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Region.h"
#include "settings/Settings.h"

#include <optional>
#include <string>
#include <vector>

// The region selection: the stored regions in a drop-down list, and the save of the chosen one, which
// tells the rest of the app and, the first time, counts the choice on the content server.
class RegionAuswaehlenController : public Controller {
public:
    // The settings must outlive the controller.
    RegionAuswaehlenController(Platform& platform, const Settings& settings)
        : platform_(platform)
        , settings_(settings) {}

    void attach() override;

    void EventController_DownloadRegionenFinished();
    // Opened before the start-up's content check has answered (a slow or stalled server), the list
    // shows the stored regions; the check's own fill replaces them when it comes.
    void FillIfEmpty();
    // Brings the stored region into view when the panel is opened.
    void SetRegion();
    void RegionOnValueChanged(int value);
    // False when the store could not keep the choice: the panel stays, saying why.
    bool BtnSpeichernClicked();
    // Runs on after the call returns and ends with the controller.
    void UpdateRegionAmount(const Region& region);

    // The region chosen in the list and not yet saved; none until the list is first filled.
    std::optional<std::string> regionId;
    std::vector<Region> lstRegionen;
    DropDown* dropDownRegionen = nullptr;
    // Why the last save did not happen; empty again when the panel is opened.
    TextLabel* txtSpeicherFehler = nullptr;
    std::optional<Region> selectedRegion;

private:
    RequestTask UpdateRegionAmountTask(Region region);

    Platform& platform_;
    const Settings& settings_;
    // Last, so the tasks are gone before the fields they use.
    TaskScope tasks_{platform_.tasks};
};
