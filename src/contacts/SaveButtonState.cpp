/*
 * Decides whether a form can be saved and words the reason when it cannot or when a save failed.
 * RefusalHint asks the store about the name beforehand, Update turns the answer into button state
 * and hint, and ShowSaveResult reports on a finished attempt.
 */
#include "contacts/SaveButtonState.h"

#include "storage/StorageController.h"

namespace SaveButtonState {

std::string RefusalHint(std::string_view name, std::string_view ownName) {
    // An empty name is no refusal: the form is merely not filled yet. Any other text can be stored.
    if (name.empty())
        return {};
    // An edited record may keep its own name. With the default empty ownName, a name that gets
    // this far never equals it, so the store is asked.
    if (name != ownName && StorageController::IsNameTaken(name))
        return std::string(NameTaken);
    return {};
}

void Set(Button& btnSpeichern, TextLabel& txtSpeichern, bool enabled) {
    btnSpeichern.SetInteractable(enabled);
    txtSpeichern.SetColor(enabled ? SpeichernEnabled : SpeichernDimmed);
}

void Update(Button& btnSpeichern, TextLabel& txtSpeichern, TextLabel& txtHinweis, bool isFilled,
            std::string hint) {
    // The hint is tested here, before the next line moves its text away.
    Set(btnSpeichern, txtSpeichern, isFilled && hint.empty());
    txtHinweis.SetText(std::move(hint));
}

void ShowSaveResult(TextLabel& txtSpeicherFehler, bool saved, std::string_view refused) {
    if (saved) {
        txtSpeicherFehler.SetText("");
        return;
    }
    // Tested before the flush result, so a running restore is named as the cause whatever the last
    // flush gave.
    if (StorageController::IsRestoring()) {
        txtSpeicherFehler.SetText(std::string(refused) + ": " + std::string(Restoring));
        return;
    }
    switch (StorageController::LastFlushResult()) {
    case FlushResult::Committed:
        // Refused, which the refusal hint already explains.
        txtSpeicherFehler.SetText("");
        return;
    case FlushResult::NoSpace:
        txtSpeicherFehler.SetText(std::string(refused) + ": " + std::string(NoSpace));
        return;
    case FlushResult::ReadOnly:
        txtSpeicherFehler.SetText(std::string(refused) + ": " + std::string(ReadOnly));
        return;
    }
}

void FollowInputs(std::initializer_list<TextInput*> inputs, const std::function<void()>& onChange) {
    // Each handler holds its own copy of onChange, but whatever that captures by reference must
    // live as long as the handler can run.
    for (auto* input : inputs)
        input->OnValueChanged().Add([onChange](const std::string&) { onChange(); });
}

} // namespace SaveButtonState
