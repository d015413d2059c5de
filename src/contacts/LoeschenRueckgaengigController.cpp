#include "contacts/LoeschenRueckgaengigController.h"

void LoeschenRueckgaengigController::activate() {
    btnRueckgaengig->SetActive(false);
}

void LoeschenRueckgaengigController::Anbieten(std::function<void()> wiederherstellen) {
    wiederherstellen_ = std::move(wiederherstellen);
    btnRueckgaengig->SetActive(true);
    timers_.cancelScheduled(this, "Ausblenden");
    timers_.schedule(this, "Ausblenden", OfferSeconds, [this] { Ausblenden(); });
}

void LoeschenRueckgaengigController::RueckgaengigClicked() {
    auto wiederherstellen = std::move(wiederherstellen_);
    Ausblenden();
    // Brought back at most once.
    if (wiederherstellen)
        wiederherstellen();
}

void LoeschenRueckgaengigController::Ausblenden() {
    timers_.cancelScheduled(this, "Ausblenden");
    wiederherstellen_ = nullptr;
    btnRueckgaengig->SetActive(false);
}
