#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

// The edit panel of an Angehöriger. Its save button follows the inputs only.
class AngehoerigenBearbeitenController : public Controller {
public:
    // Fills the inputs from the stored record named as `name` shows; without one the record edited
    // before stays.
    void AngehoerigenBearbeitenClicked(TextLabel& name);
    // Bound to every change of either input (SaveButtonState::FollowInputs).
    void UpdateSpeichernState();
    // Renames the entry only when the store took the change.
    // True when the change was stored; a form that was not keeps what was typed.
    bool SpeichernClicked();

    TextInput* txtName = nullptr;
    TextInput* txtTelefonnummer = nullptr;
    Node* angehoerigeContent = nullptr;
    Button* btnSpeichern = nullptr;
    TextLabel* txtSpeichern = nullptr;
    // Says why a filled form cannot be saved.
    TextLabel* txtHinweis = nullptr;
    // Says why the last save did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;

private:
    // Nameless until the first record is edited, so a save before that updates nothing.
    AngehoerigerKontakt angehoerigerToEdit;
};
