#pragma once

#include "platform/UrlOpener.h"
#include "records/Kontakt.h"
#include "screen/Screen.h"

#include <optional>
#include <string>
#include <string_view>

// The emergency service of the Notrufe list with this number ("144"); none for any other text.
std::optional<NotrufKontakt> NotrufOfNumber(std::string_view number);
// Why `--call` refuses a number: the numbers it takes.
std::string NotCallableReason(std::string_view number);

// A call asked for from outside the window (`kavelin --call 144`, the launcher's actions). The number
// goes to the dialler at once; then whatever Panel is in front goes and the service's entry on the main
// screen is pressed as a tap would press it, so its details show the position card while the call
// connects and the back key leads to the main screen. The terms of use and the region selection
// stay in front while they are shown: the call goes out all the same.
void CallNotruf(Screen& screen, UrlOpener& opener, const NotrufKontakt& notruf);
