#pragma once

#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

#include <optional>

// The details panel of an emergency service: its name, its picture and a call to it.
class NotrufeDetailsController : public Controller {
public:
    explicit NotrufeDetailsController(Platform& platform)
        : platform_(platform) {}

    void activate() override;

    void EventController_ShowNotrufeDetails(const NotrufKontakt& shown);
    void Anrufen();

    TextLabel* txtName = nullptr;
    Image* imgIcon = nullptr;
    PictureRef euronotruf_icon;
    PictureRef feuerwehr_icon;
    PictureRef polizei_icon;
    PictureRef rettung_icon;

private:
    std::optional<NotrufKontakt> notruf;
    Platform& platform_;
};
