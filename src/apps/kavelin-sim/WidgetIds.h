#pragma once

#include "screen/Screen.h"

#include <ostream>

// Prints every widget id of the screen with its kind, one a line, and the other field names of the
// same widget in brackets: the list docs/widget-ids.md is made of.
void PrintWidgetIds(const Screen& screen, std::ostream& out);
