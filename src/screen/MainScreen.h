#pragma once

#include "platform/Platform.h"
#include "screen/Screen.h"
#include "settings/Settings.h"

#include <memory>

// Builds the whole main screen: every Panel with its widgets and ids, every controller with its
// references, and the bindings of every control. The platform and the settings must outlive the screen.
std::unique_ptr<Screen> BuildMainScreen(Platform& platform, const Settings& settings);
