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
    // The deleted record's place in its list; none when nothing was deleted.
    std::optional<std::size_t> Loeschen();
    // The record last shown, kept after its delete for an undo.
    const std::optional<AngehoerigerKontakt>& Shown() const { return angehoeriger; }

    TextLabel* txtName = nullptr;
    // Why the last delete did not happen; empty again for the next record shown.
    TextLabel* txtSpeicherFehler = nullptr;
    TextLabel* txtTelefonnummer = nullptr;
    Node* angehoerigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;

private:
    std::optional<AngehoerigerKontakt> angehoeriger;
    Platform& platform_;
};
