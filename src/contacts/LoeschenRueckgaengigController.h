#pragma once

#include "platform/TimerService.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"

#include <functional>
#include <vector>

// The undo of a delete: for a few seconds after a contact or a medical entry was deleted, the screen the
// delete returns to offers "Gelöscht – Rückgängig", and a tap brings the record back where it was. The
// delete itself happens at once; a slip just must not lose an emergency contact or a medication.
class LoeschenRueckgaengigController : public Controller {
public:
    static constexpr double OfferSeconds = 6;

    explicit LoeschenRueckgaengigController(TimerService& timers)
        : timers_(timers) {}
    ~LoeschenRueckgaengigController() override { timers_.cancelAll(this); }

    void activate() override;

    // Offers the undo of the delete just done on `button`, one of `buttons`; `wiederherstellen` brings the
    // record back, unless its name was taken again in the meantime. A newer delete takes the place of an
    // older one still offered, wherever that was.
    void Anbieten(Button& button, std::function<void()> wiederherstellen);
    void RueckgaengigClicked();
    // The offer ends unused.
    void Ausblenden();

    // One on each screen a delete returns to; shown only while its screen's undo is offered.
    std::vector<Button*> buttons;

private:
    void HideButtons();

    TimerService& timers_;
    std::function<void()> wiederherstellen_;
};
