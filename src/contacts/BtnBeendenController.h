#pragma once

#include "platform/Platform.h"
#include "platform/widgets/Controller.h"

// The quit entry of the menu.
class BtnBeendenController : public Controller {
public:
    explicit BtnBeendenController(Platform& platform)
        : platform_(platform) {}

    // Everything stored is on the disk before the app ends.
    void QuitApplication();

private:
    Platform& platform_;
};
