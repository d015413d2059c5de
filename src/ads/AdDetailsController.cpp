#include "ads/AdDetailsController.h"

#include "ads/AdvertiserLinks.h"
#include "ads/Banners.h"
#include "events/EventController.h"

namespace {

void SetUsable(Button& button, bool usable, Color usableColor, Color notUsableColor) {
    button.SetInteractable(usable);
    button.SetImageColor(usable ? usableColor : notUsableColor);
}

} // namespace

void AdDetailsController::activate() {
    EventController::ShowAdDetails.Subscribe(
        ShowAdDetailsEventHandler(this, &AdDetailsController::EventController_ShowAdDetails));
}

void AdDetailsController::EventController_ShowAdDetails(const Inserent& shown) {
    inserent = shown;
    tasks_.Start(ShowDetails(shown));
}

RequestTask AdDetailsController::ShowDetails(Inserent shown) {
    auto bytes = co_await Banners::ReadFile(platform_.dataDirectory, shown);
    auto picture = Banners::PictureOf(platform_.pictures, std::move(bytes), shown);
    imgInserent->SetPicture(picture ? std::move(picture) : defaultSprite);
    // The fields come from the content server: only a number and an http or https address go to the
    // phone.
    SetUsable(*btnAnrufen, AdvertiserLinks::IsDialable(shown.Telefonnummer), AnrufenUsable, AnrufenNotUsable);
    SetUsable(*btnWeb, AdvertiserLinks::IsWebAddress(shown.Webseite), WebUsable, WebNotUsable);
}

// The buttons follow the advertiser only once its details are read: until then the advertiser's own
// fields decide too.
void AdDetailsController::BtnAnrufen_Clicked() {
    if (inserent && btnAnrufen->IsInteractable() && AdvertiserLinks::IsDialable(inserent->Telefonnummer))
        platform_.urlOpener.OpenUrl("tel://" + inserent->Telefonnummer);
}

void AdDetailsController::BtnWeb_Clicked() {
    if (inserent && btnWeb->IsInteractable() && AdvertiserLinks::IsWebAddress(inserent->Webseite))
        platform_.urlOpener.OpenUrl(inserent->Webseite);
}
