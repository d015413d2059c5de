#pragma once

#include "profile/ProfilSprache.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// "Zuletzt aktualisiert" on the profile view: the day of the last change of the data sheet, and the
// quiet reminder to look the data over when that is a year ago.
namespace ZuletztAktualisiert {

// The day as the app writes dates: "24.12.2026".
std::string DateText(std::chrono::year_month_day day);

// "Zuletzt aktualisiert: 24.12.2026", or "… noch nie" before the first change, in the given language.
std::string Text(std::optional<std::chrono::year_month_day> lastChange, Sprache sprache = Sprache::Deutsch);

// True once twelve months have passed since the last change (a change on 29 February is due on
// 1 March of the next year). Never without a last change or without today's date.
bool IsPruefenDue(std::optional<std::chrono::year_month_day> lastChange,
                  std::optional<std::chrono::year_month_day> today);

} // namespace ZuletztAktualisiert
