#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/Node.h"

#include <string_view>
#include <utility>
#include <vector>

// Fits the screens, laid out for a 1440 × 2560 canvas, to the device's canvas once on activate: the
// heights of the content areas, panels and scroll views follow the canvas height, and the details
// buttons shrink on short canvases. Positions stay as they are; widths too, but for two rows that
// take a scroll view's width. A rectangle the screen does not have is left out.
class LayoutController : public Controller {
public:
    using RectangleField = Node* LayoutController::*;

    static constexpr float REFERENCE_WIDTH = 1440;
    static constexpr float REFERENCE_HEIGHT = 2560;
    static constexpr float MAIN_CONTENT_HEIGHT = 1555;
    static constexpr float SUB_CONTENT_HEIGHT = 1702;

    void activate() override;

    // Every rectangle field by its name, in declared order, for the screen to wire them and name their
    // widget ids.
    static const std::vector<std::pair<std::string_view, RectangleField>>& RectangleFields();

    Node* transformMainContent = nullptr;
    Node* transformListeAuswaehlenMainContent = nullptr;
    Node* transformAngehoerigenHinzufuegenMainContent = nullptr;
    Node* transformAngehoerigenBearbeitenMainContent = nullptr;
    Node* transformSonstigenHinzufuegenMainContent = nullptr;
    Node* transformSonstigenBearbeitenMainContent = nullptr;
    Node* transformSonstigenBearbeiten = nullptr;
    Node* transformSvSonstigenBearbeiten = nullptr;
    // The root canvas, whose size is the device's.
    Node* transformCanvas = nullptr;
    Node* transformPnlNotrufe = nullptr;
    Node* transformSvNotrufe = nullptr;
    Node* transformPnlAngehoerige = nullptr;
    Node* transformSvAngehoerige = nullptr;
    Node* transformPnlSonstige = nullptr;
    Node* transformSvSonstige = nullptr;
    Node* transformPnlNotrufeDetails = nullptr;
    Node* transformPnlAngehoerigeDetails = nullptr;
    Node* transformPnlSonstigeDetails = nullptr;
    Node* transformPnlProfilMainContent = nullptr;
    Node* transformPnlProfil = nullptr;
    Node* transformSvProfil = nullptr;
    Node* transformPnlProfilBearbeitenMainContent = nullptr;
    Node* transformPnlProfilBearbeiten = nullptr;
    Node* transformSvProfilBearbeiten = nullptr;
    Node* transformPnlAlleInserentenMainContent = nullptr;
    Node* transformPnlAlleInserenten = nullptr;
    Node* transformSvAlleInserenten = nullptr;
    Node* transformPnlAdDetails = nullptr;
    Node* transformPnlKrankheitHinzufuegen = nullptr;
    Node* transformPnlAllergieHinzufuegen = nullptr;
    Node* transformPnlMedikamentHinzufuegen = nullptr;
    Node* transformPnlKrankheitBearbeiten = nullptr;
    Node* transformPnlAllergieBearbeiten = nullptr;
    Node* transformPnlMedikamentBearbeiten = nullptr;
    Node* transformPnlKrankheitDetails = nullptr;
    Node* transformPnlAllergieDetails = nullptr;
    Node* transformPnlMedikamentDetails = nullptr;
    Node* transformPnlErsteHilfe = nullptr;
    Node* transformPnlSvErsteHilfe = nullptr;
    Node* transformPnlNutzungsbedingungen = nullptr;
    Node* transformSvDatenschutzrichtlinie = nullptr;
    Node* transformPnlDatenschutzrichtlinieMainContent = nullptr;
    Node* transformPnlDatenschutzrichtlinie2 = nullptr;
    Node* transformSvDatenschutzrichtlinie2 = nullptr;
    Node* transformPnlDatenschutzrichtlinieMainContent2 = nullptr;
    Node* transformPnlRegionAuswaehlen = nullptr;
    Node* transformPnlWerkseinstellungen = nullptr;
    Node* transformBtnTutorialDarkArea = nullptr;
    Node* transformPnlUeberMainContent = nullptr;
    Node* transformPnlUeber = nullptr;
    Node* transformPnlSvUeber = nullptr;
    // The action buttons of the Sonstige and the Angehörige details panels.
    Node* transformBtnAnrufenSonstige = nullptr;
    Node* tranformBtnWebSonstige = nullptr;
    Node* transformBtnEditSonstige = nullptr;
    Node* transformBtnDeleteSonstige = nullptr;
    Node* transformBtnAnrufenAngehoerige = nullptr;
    Node* transformBtnEditAngehoerige = nullptr;
    Node* transformBtnDeleteAngehoerige = nullptr;

    // Computed on activate from the canvas.
    float buttonScale = 1;
    float mainHeight = MAIN_CONTENT_HEIGHT;
    float subHeight = SUB_CONTENT_HEIGHT;
};
