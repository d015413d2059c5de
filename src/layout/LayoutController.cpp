#include "layout/LayoutController.h"

#include <algorithm>

namespace {

using L = LayoutController;

constexpr float L::*Main = &L::mainHeight;
constexpr float L::*Sub = &L::subHeight;

constexpr float SmallestButtonScale = 0.5f;
constexpr float LargestButtonScale = 1;

// One rectangle whose height follows the canvas: `base` plus `offset`. Its width stays, or is taken
// from `widthFrom` where the content area has to match its scroll view.
struct HeightRow {
    L::RectangleField rectangle;
    float L::*base;
    float offset;
    L::RectangleField widthFrom = nullptr;
};

constexpr HeightRow HeightRows[] = {
    {&L::transformMainContent, Main, 0},
    {&L::transformListeAuswaehlenMainContent, Sub, 0},
    {&L::transformAngehoerigenHinzufuegenMainContent, Sub, 0},
    {&L::transformAngehoerigenBearbeitenMainContent, Sub, 0},
    {&L::transformSonstigenHinzufuegenMainContent, Sub, 0},
    {&L::transformSonstigenBearbeitenMainContent, Sub, 0},
    {&L::transformSonstigenBearbeiten, Sub, -216},
    {&L::transformSvSonstigenBearbeiten, Sub, -270},
    {&L::transformPnlNotrufe, Main, 0},
    {&L::transformSvNotrufe, Main, 0},
    {&L::transformPnlAngehoerige, Main, 0},
    {&L::transformSvAngehoerige, Main, 0},
    {&L::transformPnlSonstige, Main, 0},
    {&L::transformSvSonstige, Main, 0},
    {&L::transformPnlNotrufeDetails, Sub, 0},
    {&L::transformPnlAngehoerigeDetails, Sub, 0},
    {&L::transformPnlSonstigeDetails, Sub, 0},
    {&L::transformPnlProfilMainContent, Main, 170},
    {&L::transformPnlProfil, Main, 0},
    {&L::transformSvProfil, Main, 0},
    {&L::transformPnlProfilBearbeitenMainContent, Sub, 0},
    {&L::transformPnlProfilBearbeiten, Sub, -216},
    {&L::transformSvProfilBearbeiten, Sub, -270},
    {&L::transformPnlKrankheitHinzufuegen, Sub, 0},
    {&L::transformPnlAllergieHinzufuegen, Sub, 0},
    {&L::transformPnlMedikamentHinzufuegen, Sub, 0},
    {&L::transformPnlKrankheitBearbeiten, Sub, 0},
    {&L::transformPnlAllergieBearbeiten, Sub, 0},
    {&L::transformPnlMedikamentBearbeiten, Sub, 0},
    {&L::transformPnlKrankheitDetails, Main, 170},
    {&L::transformPnlAllergieDetails, Main, 170},
    {&L::transformPnlMedikamentDetails, Main, 170},
    {&L::transformPnlErsteHilfe, Main, 120},
    {&L::transformPnlSvErsteHilfe, Main, 120},
    {&L::transformPnlDatenschutzrichtlinieMainContent, Sub, 430, &L::transformSvDatenschutzrichtlinie},
    {&L::transformSvDatenschutzrichtlinie, Sub, 430},
    {&L::transformPnlNutzungsbedingungen, Sub, 640},
    {&L::transformPnlDatenschutzrichtlinieMainContent2, Sub, 640, &L::transformSvDatenschutzrichtlinie2},
    {&L::transformSvDatenschutzrichtlinie2, Sub, 640},
    {&L::transformPnlDatenschutzrichtlinie2, Sub, 640},
    {&L::transformPnlRegionAuswaehlen, Sub, 0},
    {&L::transformPnlWerkseinstellungen, Sub, 0},
    {&L::transformPnlAlleInserentenMainContent, Sub, 640},
    {&L::transformPnlAlleInserenten, Sub, 640},
    {&L::transformSvAlleInserenten, Sub, 640},
    {&L::transformPnlAdDetails, Sub, 640},
    {&L::transformBtnTutorialDarkArea, Main, 660},
    {&L::transformPnlUeberMainContent, Main, 170},
    {&L::transformPnlUeber, Main, 120},
    {&L::transformPnlSvUeber, Main, 120},
};

constexpr L::RectangleField DetailsButtons[] = {
    &L::transformBtnAnrufenSonstige,   &L::tranformBtnWebSonstige,         &L::transformBtnEditSonstige,
    &L::transformBtnDeleteSonstige,    &L::transformBtnAnrufenAngehoerige, &L::transformBtnEditAngehoerige,
    &L::transformBtnDeleteAngehoerige,
};

} // namespace

void LayoutController::activate() {
    // Without the canvas there is nothing to fit to.
    if (transformCanvas == nullptr)
        return;
    const Vector2 canvas = transformCanvas->Rect().size;

    buttonScale = std::clamp((canvas.y - canvas.x) / (REFERENCE_HEIGHT - REFERENCE_WIDTH),
                             SmallestButtonScale, LargestButtonScale);
    for (auto button : DetailsButtons)
        if (auto* rectangle = this->*button)
            rectangle->SetScale({buttonScale, buttonScale, buttonScale});

    mainHeight = (canvas.y + MAIN_CONTENT_HEIGHT) - REFERENCE_HEIGHT;
    subHeight = (canvas.y + SUB_CONTENT_HEIGHT) - REFERENCE_HEIGHT;
    for (const auto& row : HeightRows) {
        auto* rectangle = this->*row.rectangle;
        if (rectangle == nullptr)
            continue;
        // Without its scroll view a content area keeps its own width.
        const Node* widthSource =
            row.widthFrom != nullptr && this->*row.widthFrom != nullptr ? this->*row.widthFrom : rectangle;
        rectangle->SetSize({widthSource->Rect().size.x, this->*row.base + row.offset});
    }
}

const std::vector<std::pair<std::string_view, LayoutController::RectangleField>>&
LayoutController::RectangleFields() {
#define KAVELIN_RECTANGLE_FIELD(name)                                                                        \
    { #name, &LayoutController::name }
    static const std::vector<std::pair<std::string_view, RectangleField>> fields = {
        KAVELIN_RECTANGLE_FIELD(transformMainContent),
        KAVELIN_RECTANGLE_FIELD(transformListeAuswaehlenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformAngehoerigenHinzufuegenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformAngehoerigenBearbeitenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformSonstigenHinzufuegenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformSonstigenBearbeitenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformSonstigenBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformSvSonstigenBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformCanvas),
        KAVELIN_RECTANGLE_FIELD(transformPnlNotrufe),
        KAVELIN_RECTANGLE_FIELD(transformSvNotrufe),
        KAVELIN_RECTANGLE_FIELD(transformPnlAngehoerige),
        KAVELIN_RECTANGLE_FIELD(transformSvAngehoerige),
        KAVELIN_RECTANGLE_FIELD(transformPnlSonstige),
        KAVELIN_RECTANGLE_FIELD(transformSvSonstige),
        KAVELIN_RECTANGLE_FIELD(transformPnlNotrufeDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlAngehoerigeDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlSonstigeDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlProfilMainContent),
        KAVELIN_RECTANGLE_FIELD(transformPnlProfil),
        KAVELIN_RECTANGLE_FIELD(transformSvProfil),
        KAVELIN_RECTANGLE_FIELD(transformPnlProfilBearbeitenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformPnlProfilBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformSvProfilBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformPnlAlleInserentenMainContent),
        KAVELIN_RECTANGLE_FIELD(transformPnlAlleInserenten),
        KAVELIN_RECTANGLE_FIELD(transformSvAlleInserenten),
        KAVELIN_RECTANGLE_FIELD(transformPnlAdDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlKrankheitHinzufuegen),
        KAVELIN_RECTANGLE_FIELD(transformPnlAllergieHinzufuegen),
        KAVELIN_RECTANGLE_FIELD(transformPnlMedikamentHinzufuegen),
        KAVELIN_RECTANGLE_FIELD(transformPnlKrankheitBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformPnlAllergieBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformPnlMedikamentBearbeiten),
        KAVELIN_RECTANGLE_FIELD(transformPnlKrankheitDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlAllergieDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlMedikamentDetails),
        KAVELIN_RECTANGLE_FIELD(transformPnlErsteHilfe),
        KAVELIN_RECTANGLE_FIELD(transformPnlSvErsteHilfe),
        KAVELIN_RECTANGLE_FIELD(transformPnlNutzungsbedingungen),
        KAVELIN_RECTANGLE_FIELD(transformSvDatenschutzrichtlinie),
        KAVELIN_RECTANGLE_FIELD(transformPnlDatenschutzrichtlinieMainContent),
        KAVELIN_RECTANGLE_FIELD(transformPnlDatenschutzrichtlinie2),
        KAVELIN_RECTANGLE_FIELD(transformSvDatenschutzrichtlinie2),
        KAVELIN_RECTANGLE_FIELD(transformPnlDatenschutzrichtlinieMainContent2),
        KAVELIN_RECTANGLE_FIELD(transformPnlRegionAuswaehlen),
        KAVELIN_RECTANGLE_FIELD(transformPnlWerkseinstellungen),
        KAVELIN_RECTANGLE_FIELD(transformBtnTutorialDarkArea),
        KAVELIN_RECTANGLE_FIELD(transformPnlUeberMainContent),
        KAVELIN_RECTANGLE_FIELD(transformPnlUeber),
        KAVELIN_RECTANGLE_FIELD(transformPnlSvUeber),
        KAVELIN_RECTANGLE_FIELD(transformBtnAnrufenSonstige),
        KAVELIN_RECTANGLE_FIELD(tranformBtnWebSonstige),
        KAVELIN_RECTANGLE_FIELD(transformBtnEditSonstige),
        KAVELIN_RECTANGLE_FIELD(transformBtnDeleteSonstige),
        KAVELIN_RECTANGLE_FIELD(transformBtnAnrufenAngehoerige),
        KAVELIN_RECTANGLE_FIELD(transformBtnEditAngehoerige),
        KAVELIN_RECTANGLE_FIELD(transformBtnDeleteAngehoerige),
    };
#undef KAVELIN_RECTANGLE_FIELD
    return fields;
}
