#pragma once

#include "ads/AdController.h"
#include "ads/ScreenNumber.h"

#include <array>
#include <cstddef>
#include <string_view>

// One row per screen of the register: its number, its Panel field in AdController and its Panel's name,
// which is also the Panel's widget id. The register, the back key, the layout and the screen definition
// all take the screens from here.
struct ScreenRow {
    ScreenNumber number;
    AdController::PanelField field;
    std::string_view panelName;
};

// A row names its screen once: the number, the field and the name cannot disagree.
#define KAVELIN_SCREEN(name)                                                                                 \
    ScreenRow {                                                                                              \
        ScreenNumber::name, &AdController::anim##name, #name                                                 \
    }

inline constexpr std::array<ScreenRow, ScreenCount> ScreenTable = {
    KAVELIN_SCREEN(Main),
    KAVELIN_SCREEN(ListeAuswaehlen),
    KAVELIN_SCREEN(Werkseinstellungen),
    KAVELIN_SCREEN(NotrufeDetails),
    KAVELIN_SCREEN(AngehoerigenHinzufuegen),
    KAVELIN_SCREEN(AngehoerigenBearbeiten),
    KAVELIN_SCREEN(AngehoerigerDetails),
    KAVELIN_SCREEN(SonstigenHinzufuegen),
    KAVELIN_SCREEN(SonstigenBearbeiten),
    KAVELIN_SCREEN(SonstigeDetails),
    KAVELIN_SCREEN(RegionAuswaehlen),
    KAVELIN_SCREEN(Ueber),
    KAVELIN_SCREEN(Profil),
    KAVELIN_SCREEN(ProfilBearbeiten),
    KAVELIN_SCREEN(KrankheitHinzufuegen),
    KAVELIN_SCREEN(KrankheitBearbeiten),
    KAVELIN_SCREEN(KrankheitDetails),
    KAVELIN_SCREEN(AllergieHinzufuegen),
    KAVELIN_SCREEN(AllergieBearbeiten),
    KAVELIN_SCREEN(AllergieDetails),
    KAVELIN_SCREEN(MedikamentHinzufuegen),
    KAVELIN_SCREEN(MedikamentBearbeiten),
    KAVELIN_SCREEN(MedikamentDetails),
    KAVELIN_SCREEN(Nutzungsbedingungen),
    KAVELIN_SCREEN(ErsteHilfe),
    KAVELIN_SCREEN(AdDetails),
    KAVELIN_SCREEN(AlleInserenten),
    KAVELIN_SCREEN(Datenschutzrichtlinie),
};

#undef KAVELIN_SCREEN

// Row i is screen number i, so the table is indexed by screen number; a missing row would leave an
// empty one at the end, so this also checks that the table has a row for every screen.
static_assert([] {
    for (std::size_t i = 0; i < ScreenTable.size(); ++i)
        if (ToInt(ScreenTable[i].number) != static_cast<int>(i) || ScreenTable[i].panelName.empty())
            return false;
    return true;
}());

constexpr const ScreenRow& ScreenRowOf(ScreenNumber number) {
    return ScreenTable[static_cast<std::size_t>(ToInt(number))];
}
