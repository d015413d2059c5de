#include "onboarding/RegionAuswaehlenController.h"

#include "contacts/SaveButtonState.h"
#include "events/EventController.h"
#include "server/CountListUpload.h"
#include "server/ServerProtocol.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <cstddef>
#include <string>
#include <utility>

void RegionAuswaehlenController::attach() {
    const DownloadRegionenFinishedEventHandler fill(
        this, &RegionAuswaehlenController::EventController_DownloadRegionenFinished);
    EventController::OfflineOrNoUpdate.Subscribe(fill);
    EventController::DownloadRegionenFinished.Subscribe(fill);
}

void RegionAuswaehlenController::EventController_DownloadRegionenFinished() {
    // A selection the list lacks (a region of the content server's list, kept by a factory reset
    // until a start with a connection brings that list back) still gets the options: the user can
    // choose one of the regions there are, and the selection stays until a save.
    selectedRegion = StorageController::LoadRegion();
    lstRegionen = StorageController::LoadRegionen();
    std::vector<std::string> names;
    names.reserve(lstRegionen.size());
    for (const auto& region : lstRegionen)
        names.push_back(region.Name);
    dropDownRegionen->SetOptions(std::move(names));
    // The option shown is the first one too, so a save right after a fill stores what the user sees.
    dropDownRegionen->SetValue(0);
    if (lstRegionen.empty())
        regionId.reset();
    else
        regionId = lstRegionen.front().Id;
}

void RegionAuswaehlenController::FillIfEmpty() {
    if (dropDownRegionen->Options().empty())
        EventController_DownloadRegionenFinished();
}

void RegionAuswaehlenController::SetRegion() {
    txtSpeicherFehler->SetText("");
    const auto region = StorageController::LoadRegion();
    if (!region)
        return;
    const auto& options = dropDownRegionen->Options();
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (options[index] == region->Name) {
            dropDownRegionen->SetValue(static_cast<int>(index));
            regionId = region->Id;
            return;
        }
    }
}

void RegionAuswaehlenController::RegionOnValueChanged(int value) {
    const auto& options = dropDownRegionen->Options();
    if (value < 0 || static_cast<std::size_t>(value) >= options.size())
        return;
    // With repeated names the last region of that name wins.
    for (const auto& region : lstRegionen)
        if (region.Name == options[static_cast<std::size_t>(value)])
            regionId = region.Id;
}

bool RegionAuswaehlenController::BtnSpeichernClicked() {
    if (!regionId)
        return true;
    if (const auto stored = StorageController::LoadRegion(); stored && stored->Id == *regionId)
        return true;
    const bool saved = StorageController::SetRegion(*regionId);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    const bool isCounted = platform_.store.GetInt(StoredKeys::IsRegionUploaded, 0) != 0;
    if (!isCounted && platform_.reachability.Current() != Reachability::NotReachable)
        if (const auto region = StorageController::LoadRegion())
            UpdateRegionAmount(*region);
    EventController::FireRegionUpdated();
    return true;
}

void RegionAuswaehlenController::UpdateRegionAmount(const Region& region) {
    tasks_.Start(UpdateRegionAmountTask(region));
}

RequestTask RegionAuswaehlenController::UpdateRegionAmountTask(Region region) {
    // Failures are not reported: the flag stays 0 and the next change counts again.
    return RaiseCountOnServer(platform_.http, settings_,
                              std::string(ServerProtocol::IncrementRegionAmountPath), std::move(region.Name),
                              [this] {
                                  platform_.store.SetInt(StoredKeys::IsRegionUploaded, 1);
                                  platform_.store.Flush();
                              });
}
