#pragma once

#include "platform/PictureCodec.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"

// Turns a pressed list entry into its stored record and fires the details event of the entry's list.
// The list is told by the name of the entry's picture; it keeps nothing between presses.
class DetailsController : public Controller {
public:
    void ShowDetails(Button& listEntry);

private:
    static bool IsNotrufeEntry(const PictureRef& picture);
    static bool IsSonstigeEntry(const PictureRef& picture);
    static bool IsErsteHilfe(const PictureRef& picture);
};
