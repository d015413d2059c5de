#pragma once

#include "contacts/DetailsController.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "records/Kontakt.h"

class AdController;

// The add panel of the Angehörige list, and the builder of that list's entries.
class AngehoerigenHinzufuegenController : public Controller {
public:
    void activate() override;

    // Builds the entry; unless loading, stores the record first and builds nothing when that fails.
    // False when nothing was built.
    bool AddNewAngehoeriger(const AngehoerigerKontakt& kontakt, bool isUsedForLoading);
    // True when the entry was stored; a form that was not keeps what was typed.
    bool BtnSpeichernClicked();
    // Bound to every change of either input (SaveButtonState::FollowInputs).
    void UpdateSpeichernState();
    void ResetFields();

    Panel* animatorPnlMain = nullptr;
    Panel* animatorPnlAngehoerigerDetails = nullptr;
    EntryTemplate* listEntryTemplate = nullptr;
    TextInput* txtName = nullptr;
    TextInput* txtTelefonnummer = nullptr;
    PictureRef spriteAngehoeriger;
    Node* transformAngehoerigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;
    DetailsController* detailsController = nullptr;
    AdController* adController = nullptr;
    Button* btnSpeichern = nullptr;
    TextLabel* txtSpeichern = nullptr;
    // Says why a filled form cannot be saved.
    TextLabel* txtHinweis = nullptr;
    // Says why the last save did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;
};
