#pragma once

#include "contacts/DetailsController.h"
#include "contacts/SonstigePictures.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "records/Kontakt.h"

class AdController;

// The add panel of the Sonstige list with its template choice, and the builder of that list's entries.
class SonstigenHinzufuegenController : public Controller, public SonstigePictureFields {
public:
    void activate() override;

    // Builds the entry; unless loading, stores the record first and builds nothing when that fails.
    // False when nothing was built.
    bool AddNewSonstiger(const SonstigerKontakt& kontakt, bool isUsedForLoading);
    // True when the entry was stored; a form that was not keeps what was typed.
    bool BtnSpeichernClicked();
    // Bound to every change of any of the three inputs (SaveButtonState::FollowInputs).
    void UpdateSpeichernState();
    // Option 0 empties the inputs; option i fills them from default record i.
    void VorlageOnValueChanged(int value);
    void ResetFields();

    Panel* animatorPnlMain = nullptr;
    Panel* animatorPnlSonstigerDetails = nullptr;
    EntryTemplate* listEntryTemplate = nullptr;
    TextInput* txtName = nullptr;
    TextInput* txtTelefonnummer = nullptr;
    TextInput* txtWebseite = nullptr;
    // Back to "Keine Vorlage" after a save, so the same template can be chosen again.
    DropDown* dropDownVorlage = nullptr;
    PictureRef spriteSonstiger;
    Node* transformSonstigeContent = nullptr;
    TextLabel* txtKeineSonstigen = nullptr;
    DetailsController* detailsController = nullptr;
    AdController* adController = nullptr;
    Button* btnSpeichern = nullptr;
    TextLabel* txtSpeichern = nullptr;
    // Says why a filled form cannot be saved.
    TextLabel* txtHinweis = nullptr;
    // Says why the last save did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;
};
