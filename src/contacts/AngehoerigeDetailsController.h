#pragma once

#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

#include <optional>

// The details panel of an Angehöriger: call and delete.
class AngehoerigeDetailsController : public Controller {
public:
    explicit AngehoerigeDetailsController(Platform& platform)
        : platform_(platform) {}

    void activate() override;

    void EventController_ShowAngehehoerigeDetails(const AngehoerigerKontakt& shown);
    void Anrufen();
    void Loeschen();

    TextLabel* txtName = nullptr;
    TextLabel* txtTelefonnummer = nullptr;
    Node* angehoerigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;

private:
    std::optional<AngehoerigerKontakt> angehoeriger;
    Platform& platform_;
};
