#include "ads/AlleInserentenController.h"

#include "ads/AdClickCount.h"
#include "ads/AdController.h"
#include "ads/Banners.h"
#include "events/EventController.h"

void AlleInserentenController::attach() {
    EventController::DownloadWerbebannerFinished.Subscribe(DownloadWerbebannerFinishedEventHandler(
        this, &AlleInserentenController::EventController_DownloadWerbebannerFinished));
    EventController::DownloadInserentenFinished.Subscribe(DownloadInserentenFinishedEventHandler(
        this, &AlleInserentenController::EventController_DownloadInserentenFinished));
}

void AlleInserentenController::activate() {
    lstButtons.clear();
}

void AlleInserentenController::ShowAlleInserenten() {
    lstInserenten = Banners::InserentenOfSelectedRegion();
    // The rows go before the list that points at them.
    transformAlleInserentenContent->DestroyChildren();
    lstButtons.clear();
    for (const auto& inserent : lstInserenten) {
        auto* row = transformAlleInserentenContent->AppendChild(adTemplate->Instantiate());
        // The advertiser's Name names the row, for the screen reader and for scripts.
        row->SetName(inserent.Name);
        row->SetPicture(defaultSprite);
        row->SetScale({1, 1, 1});
        // The row owns its handlers, so the captured controller outlives every call.
        row->OnClick().Add([this, inserent] { RowClicked(inserent); });
        lstButtons.push_back(row);
    }
    for (const auto& inserent : lstInserenten)
        UpdateWerbebanner(inserent);
}

void AlleInserentenController::EventController_DownloadWerbebannerFinished(const Inserent& inserent) {
    UpdateWerbebanner(inserent);
}

void AlleInserentenController::EventController_DownloadInserentenFinished() {
    ShowAlleInserenten();
}

void AlleInserentenController::RowClicked(const Inserent& inserent) {
    animatorAlleInserenten->Hide();
    animatorAdDetails->Show();
    adController->UpdateState(ToInt(ScreenNumber::AdDetails));
    tasks_.Start(UpdateAdClickedAmount(platform_.http, settings_, inserent));
    EventController::FireShowAdDetails(inserent);
}

void AlleInserentenController::UpdateWerbebanner(const Inserent& inserent) {
    tasks_.Start(UpdateWerbebannerTask(inserent));
}

// The list is read once per change of it (each opening, each new advertiser list), not once per banner.
RequestTask AlleInserentenController::UpdateWerbebannerTask(Inserent inserent) {
    if (!Banners::PositionOf(lstInserenten, inserent))
        co_return;
    auto bytes = co_await Banners::ReadFile(platform_.dataDirectory, inserent);
    auto picture = Banners::PictureOf(platform_.pictures, std::move(bytes), inserent);
    if (!picture) {
        // Once stored, the download's event runs this task again.
        appController->DownloadSpecificWerbebanner(inserent);
        co_return;
    }
    // A banner read before the list was ever built is dropped: the first opening reads it again.
    if (const auto row = Banners::PositionOf(lstInserenten, inserent); row && *row < lstButtons.size())
        lstButtons[*row]->SetPicture(std::move(picture));
}
