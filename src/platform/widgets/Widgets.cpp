/*
 * Decides whether input reaches a widget and stores the values of the input widgets. A changed
 * value first notifies Changed() through Assign and then the widget's own handlers; an unchanged
 * one notifies neither.
 */
#include "platform/widgets/Widgets.h"

#include <algorithm>

bool AcceptsInput(const Node& widget) {
    if (!widget.IsActiveInHierarchy())
        return false;
    // A canvas group that is not interactable blocks the input of everything inside it.
    for (const Node* each = &widget; each; each = each->Parent())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(each); group && !group->IsInteractable())
            return false;
    return true;
}

bool Button::Click() {
    if (!interactable_ || !AcceptsInput(*this))
        return false;
    onClick_.Notify();
    return true;
}

void TextInput::SetText(std::string text) {
    if (Assign(text_, std::move(text)))
        onValueChanged_.Notify(text_);
}

void TextInput::SetPlaceholder(std::string placeholder) {
    Assign(placeholder_, std::move(placeholder));
}

void DropDown::SetOptions(std::vector<std::string> options) {
    Assign(options_, std::move(options));
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    // Runs after the new options are stored, since SetValue checks against them. With value 3 and
    // two new options, last is 1 and the selection moves to 1; with no options it becomes 0, which
    // SetValue accepts even then.
    SetValue(std::min(value_, last));
}

void DropDown::SetValue(int value) {
    if (value < 0 || (value > 0 && static_cast<std::size_t>(value) >= options_.size()))
        return;
    if (Assign(value_, value))
        onValueChanged_.Notify(value_);
}

void Toggle::SetIsOn(bool isOn) {
    if (Assign(isOn_, isOn))
        onValueChanged_.Notify(isOn_);
}
