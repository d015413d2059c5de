#include "contacts/SaveButtonState.h"

#include "storage/StoredKeys.h"

#include <algorithm>

namespace SaveButtonState {

std::string RefusalHint(KeyValueStore& store, std::string_view name,
                        std::initializer_list<std::string_view> otherFields, std::string_view ownName) {
    // The store joins names with "," and fields with ";" and does not escape them.
    const bool hasSeparator = name.find_first_of(",;") != std::string_view::npos ||
                              std::ranges::any_of(otherFields, [](std::string_view field) {
                                  return field.find(';') != std::string_view::npos;
                              });
    if (hasSeparator)
        return std::string(NoSeparators);
    if (!name.empty() && name != ownName && (IsFixedKey(name) || store.HasKey(name)))
        return std::string(NameTaken);
    return {};
}

void Set(Button& btnSpeichern, TextLabel& txtSpeichern, bool enabled) {
    btnSpeichern.SetInteractable(enabled);
    txtSpeichern.SetColor(enabled ? SpeichernEnabled : SpeichernDimmed);
}

void Update(Button& btnSpeichern, TextLabel& txtSpeichern, TextLabel& txtHinweis, bool isFilled,
            std::string hint) {
    Set(btnSpeichern, txtSpeichern, isFilled && hint.empty());
    txtHinweis.SetText(std::move(hint));
}

void FollowInputs(std::initializer_list<TextInput*> inputs, const std::function<void()>& onChange) {
    for (auto* input : inputs)
        input->OnValueChanged().Add([onChange](const std::string&) { onChange(); });
}

} // namespace SaveButtonState
