/*
 * Prints the stored data's card to the printer's default path and sets the hint to a caption
 * followed by that path, or by the error text when printing failed.
 */
#include "profile/NotfallkarteController.h"

#include "profile/Notfallkarte.h"

void NotfallkarteController::BtnNotfallkarteClicked() {
    const auto sprache = profilController->CurrentSprache();
    const auto path = cardPrinter->DefaultPath();
    if (const auto error = ExportNotfallkarte(*cardPrinter, path, sprache))
        txtNotfallkarteHinweis->SetText(std::string(Caption(Beschriftung::NotfallkarteFehler, sprache)) +
                                        " " + *error);
    else
        txtNotfallkarteHinweis->SetText(std::string(Caption(Beschriftung::NotfallkarteGespeichert, sprache)) +
                                        " " + path);
}
