/*
 * Opens the product's web site or its privacy page, reading the base address from the settings at
 * each click.
 */
#include "contacts/UeberController.h"

void UeberController::KavelinURLClicked() {
    platform_.urlOpener.OpenUrl(settings_.productWebsite);
}

void UeberController::DatenschutzrichtlinieURLClicked() {
    platform_.urlOpener.OpenUrl(DatenschutzrichtlinieURL());
}

std::string UeberController::DatenschutzrichtlinieURL() const {
    return settings_.productWebsite + DatenschutzrichtliniePath;
}
