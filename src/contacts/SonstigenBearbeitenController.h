#pragma once

#include "contacts/SonstigePictures.h"
#include "platform/PictureCodec.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

// The edit panel of a Sonstiger. Its save button follows the inputs only.
class SonstigenBearbeitenController : public Controller, public SonstigePictureFields {
public:
    // Fills the inputs from the stored record named as `name` shows; without one the record edited
    // before stays.
    void SonstigenBearbeitenClicked(TextLabel& name);
    // Bound to every change of any of the three inputs (SaveButtonState::FollowInputs).
    void UpdateSpeichernState();
    // Renames the entry and gives it the picture of its new name only when the store took the change.
    // True when the change was stored; a form that was not keeps what was typed.
    bool SpeichernClicked();

    TextInput* txtName = nullptr;
    TextInput* txtTelefonnummer = nullptr;
    TextInput* txtWebseite = nullptr;
    Node* sonstigeContent = nullptr;
    PictureRef sonstiger_icon;
    Button* btnSpeichern = nullptr;
    TextLabel* txtSpeichern = nullptr;
    // Says why a filled form cannot be saved.
    TextLabel* txtHinweis = nullptr;
    // Says why the last save did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;

private:
    // Nameless until the first record is edited, so a save before that updates nothing.
    SonstigerKontakt sonstigerToEdit;
};
