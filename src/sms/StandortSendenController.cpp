/*
 * Offers to send the current position by SMS to the contact last shown. The contact event sets
 * empfaenger_, the position's refresh brings new readings, and both lead to Update, which sets the
 * button and its caption.
 */
#include "sms/StandortSendenController.h"

#include "events/EventController.h"
#include "sms/SmsUrl.h"
#include "sms/StandortNachricht.h"

void StandortSendenController::attach() {
    standort_.Refreshed().Add([this] { Update(); });
    Update();
}

void StandortSendenController::activate() {
    EventController::ShowAngehehoerigeDetails.Subscribe(ShowAngehoerigeDetailsEventHandler(
        this, &StandortSendenController::EventController_ShowAngehehoerigeDetails));
}

void StandortSendenController::EventController_ShowAngehehoerigeDetails(const AngehoerigerKontakt& shown) {
    // Empty when the stored number has no digits, which blocks sending.
    empfaenger_ = SmsUrl::Empfaenger(shown.Telefonnummer);
    Update();
}

void StandortSendenController::BtnStandortSendenClicked() {
    const auto standort = StandortNachricht::Aus(standort_.Current());
    // Repeats the button's two conditions on the reading at the moment of the click.
    if (standort && !empfaenger_.empty())
        platform_.urlOpener.OpenUrl(SmsUrl::Make(empfaenger_, StandortNachricht::FuerAngehoerige(*standort)));
}

void StandortSendenController::Update() {
    const auto& reading = standort_.Current();
    std::string caption = "Standort per SMS senden";
    // A missing position is named first, even when the number is unusable too.
    if (!reading.fix)
        caption = "Standort senden geht noch nicht: " +
                  (reading.hinweis.empty() ? std::string("Standort wird bestimmt …") : reading.hinweis);
    else if (empfaenger_.empty())
        caption = "Standort senden geht nicht: Die Nummer hat keine Ziffern.";
    btnStandortSenden->SetInteractable(reading.fix && !empfaenger_.empty());
    txtStandortSenden->SetText(std::move(caption));
}
