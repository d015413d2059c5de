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
inline constexpr std::array<ScreenRow, ScreenCount> ScreenTable = {
#define KAVELIN_SCREEN_ROW(name) ScreenRow{ScreenNumber::name, &AdController::anim##name, #name},
    KAVELIN_SCREENS(KAVELIN_SCREEN_ROW)
#undef KAVELIN_SCREEN_ROW
};

// Row i is screen number i, so the table is indexed by screen number.
static_assert([] {
    for (std::size_t i = 0; i < ScreenTable.size(); ++i)
        if (ToInt(ScreenTable[i].number) != static_cast<int>(i))
            return false;
    return true;
}());

constexpr const ScreenRow& ScreenRowOf(ScreenNumber number) {
    return ScreenTable[static_cast<std::size_t>(ToInt(number))];
}
