/*
 * Shows the emergency service of the last ShowNotrufeDetails event and dials its number on
 * request. The event handler keeps its own copy of the record for Anrufen, which does nothing
 * before the first event.
 */
#include "contacts/NotrufeDetailsController.h"

#include "events/EventController.h"

#include <string_view>
#include <utility>

void NotrufeDetailsController::activate() {
    EventController::ShowNotrufeDetails.Subscribe(
        ShowNotrufeDetailsEventHandler(this, &NotrufeDetailsController::EventController_ShowNotrufeDetails));
}

void NotrufeDetailsController::EventController_ShowNotrufeDetails(const NotrufKontakt& shown) {
    notruf = shown;
    txtName->SetText(notruf->Name);
    const std::pair<std::string_view, const PictureRef*> pictures[] = {
        {"Euronotruf 112", &euronotruf_icon},
        {"Feuerwehr 122", &feuerwehr_icon},
        {"Polizei 133", &polizei_icon},
        {"Rettung 144", &rettung_icon},
    };
    // The whole name must match: "Polizei 133" gets polizei_icon, while a name outside the table
    // keeps the Icon its record came with.
    for (const auto& [name, picture] : pictures)
        if (name == notruf->Name)
            notruf->Icon = *picture;
    imgIcon->SetPicture(notruf->Icon);
}

void NotrufeDetailsController::Anrufen() {
    if (notruf)
        platform_.urlOpener.OpenUrl("tel://" + notruf->Telefonnummer);
}
