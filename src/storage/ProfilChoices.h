#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The five choice fields of the data sheet and their options, "k.A." first: the stored text of a choice
// field is the text of one option. A text from an older store or a backup that names an option in
// another case or with blanks around it stands for that option; a text that names none is no choice.
namespace ProfilChoices {

struct ChoiceField {
    std::string_view key;
    std::vector<std::string> options;
};

const std::array<ChoiceField, 5>& Fields();
// The options of the field stored under `key`; none for a field that is not a choice.
const std::vector<std::string>* OptionsOf(std::string_view key);

// The option `text` names, ignoring case and surrounding blanks; 0, "k.A.", when it names none.
int OptionIndex(const std::vector<std::string>& options, std::string_view text);

// The text stored for `text` in the field `key`: the option it names, or "k.A.", for a choice field;
// the text itself for any other field.
std::string Normalised(std::string_view key, std::string_view text);

} // namespace ProfilChoices
