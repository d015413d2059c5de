#pragma once

#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Inserent.h"

#include <optional>

// The details of one advertiser: its banner large, a call button and a web button. A button the
// advertiser gives nothing usable to is dimmed and takes no taps.
class AdDetailsController : public Controller {
public:
    static constexpr Color AnrufenUsable{46, 146, 58, 255};
    static constexpr Color AnrufenNotUsable{46, 146, 58, 100};
    static constexpr Color WebUsable{33, 89, 167, 255};
    static constexpr Color WebNotUsable{33, 89, 167, 100};

    explicit AdDetailsController(Platform& platform)
        : platform_(platform) {}

    void activate() override;

    void EventController_ShowAdDetails(const Inserent& shown);
    void BtnAnrufen_Clicked();
    void BtnWeb_Clicked();

    Button* btnAnrufen = nullptr;
    Button* btnWeb = nullptr;
    Image* imgInserent = nullptr;
    // Shown while the advertiser's banner cannot be read.
    PictureRef defaultSprite;
    // None until the first ShowAdDetails.
    std::optional<Inserent> inserent;

private:
    RequestTask ShowDetails(Inserent shown);

    Platform& platform_;
    // Last, so the tasks are gone before the fields they use.
    TaskScope tasks_{platform_.tasks};
};
