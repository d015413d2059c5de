#pragma once

#include "platform/TimerService.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"

#include <functional>

// The undo of a delete: for a few seconds after a contact was deleted, the main screen offers
// "Gelöscht – Rückgängig", and a tap brings the record back where it was. The delete itself happens at
// once; a slip just must not lose an emergency contact.
class LoeschenRueckgaengigController : public Controller {
public:
    static constexpr double OfferSeconds = 6;

    explicit LoeschenRueckgaengigController(TimerService& timers)
        : timers_(timers) {}
    ~LoeschenRueckgaengigController() override { timers_.cancelAll(this); }

    void activate() override;

    // Offers the undo of the delete just done; `wiederherstellen` brings the record back, unless its name
    // was taken again in the meantime. A newer delete takes the place of an older one still offered.
    void Anbieten(std::function<void()> wiederherstellen);
    void RueckgaengigClicked();
    // The offer ends unused.
    void Ausblenden();

    Button* btnRueckgaengig = nullptr;

private:
    TimerService& timers_;
    std::function<void()> wiederherstellen_;
};
