#pragma once

#include "contacts/SaveButtonState.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilFamilies.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the add and edit panels of a medical list do alike with their inputs.
namespace EntryFormFields {

template <typename Family, std::size_t N>
typename Family::Record Read(const std::array<TextInput*, N>& inputs) {
    typename Family::Record entry;
    for (std::size_t i = 0; i < N; ++i)
        entry.*Family::Fields[i].text = inputs[i]->Text();
    return entry;
}

template <typename Family, std::size_t N>
void Fill(const std::array<TextInput*, N>& inputs, const typename Family::Record& entry) {
    for (std::size_t i = 0; i < N; ++i)
        inputs[i]->SetText(entry.*Family::Fields[i].text);
}

// The button is usable while the Bezeichnung holds text and is not taken; `ownBezeichnung` is the name
// of the entry being edited, which may be kept.
template <std::size_t N>
void UpdateButton(const std::array<TextInput*, N>& inputs, Button& button, TextLabel& caption,
                  TextLabel& hint, std::string_view ownBezeichnung = {}) {
    const std::string& bezeichnung = inputs[0]->Text();
    SaveButtonState::Update(button, caption, hint, !bezeichnung.empty(),
                            SaveButtonState::RefusalHint(bezeichnung, ownBezeichnung));
}

} // namespace EntryFormFields
