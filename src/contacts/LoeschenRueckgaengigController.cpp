/*
 * Holds one pending undo callback and a timer that drops it. Anbieten replaces callback, button
 * and timer together; a tap and the timer both go through Ausblenden, which clears all three.
 */
#include "contacts/LoeschenRueckgaengigController.h"

void LoeschenRueckgaengigController::activate() {
    HideButtons();
}

void LoeschenRueckgaengigController::Anbieten(Button& button, std::function<void()> wiederherstellen) {
    wiederherstellen_ = std::move(wiederherstellen);
    HideButtons();
    button.SetActive(true);
    // With deletes at 0 and 4 seconds, the first timer would otherwise end the second offer at 6
    // seconds instead of 10.
    timers_.cancelScheduled(this, "Ausblenden");
    timers_.schedule(this, "Ausblenden", OfferSeconds, [this] { Ausblenden(); });
}

void LoeschenRueckgaengigController::RueckgaengigClicked() {
    // Taken out first because Ausblenden clears the member; a second tap then finds nothing to
    // run.
    auto wiederherstellen = std::move(wiederherstellen_);
    Ausblenden();
    // Brought back at most once.
    if (wiederherstellen)
        wiederherstellen();
}

void LoeschenRueckgaengigController::Ausblenden() {
    timers_.cancelScheduled(this, "Ausblenden");
    wiederherstellen_ = nullptr;
    HideButtons();
}

void LoeschenRueckgaengigController::HideButtons() {
    for (auto* button : buttons)
        button->SetActive(false);
}
