/*
 * Maps a text to one of the fixed options of a choice field. Normalised looks the key up with
 * OptionsOf, then OptionIndex compares the folded text with the folded options and falls back to
 * index 0. Folding serves the comparison alone: what comes back is the option in its own spelling.
 */
#include "storage/ProfilChoices.h"

#include "storage/ProfilFields.h"

#include <algorithm>

namespace {

// The text without blanks at its ends, its letters in lower case: ASCII and the German capitals, the
// only letters the options hold.
std::string Folded(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For "  ja " the first non-blank is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters stay.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < text.size() &&
                   (text[i + 1] == '\x84' || text[i + 1] == '\x96' || text[i + 1] == '\x9C')) {
            // Ä, Ö, Ü are two bytes whose second one is 0x20 below that of ä, ö, ü.
            folded += c;
            folded += static_cast<char>(text[++i] + 0x20);
        } else {
            folded += c;
        }
    }
    return folded;
}

} // namespace

namespace ProfilChoices {

// Built on the first call and kept until the program ends, so the pointers OptionsOf hands out
// stay valid. KeineAngabe must stay first in each list, as OptionIndex answers 0 for no match.
const std::array<ChoiceField, 5>& Fields() {
    static const std::array<ChoiceField, 5> fields = {{
        {"P_Geschlecht", {std::string(KeineAngabe), "männlich", "weiblich"}},
        {"P_Blutgruppe", {std::string(KeineAngabe), "A", "B", "AB", "0"}},
        {"P_Rhesusfaktor", {std::string(KeineAngabe), "positiv", "negativ"}},
        {"P_IstOrganspender", {std::string(KeineAngabe), "nein", "ja"}},
        {"P_IstSchwanger", {std::string(KeineAngabe), "nein", "ja"}},
    }};
    return fields;
}

const std::vector<std::string>* OptionsOf(std::string_view key) {
    const auto& fields = Fields();
    const auto field = std::ranges::find(fields, key, &ChoiceField::key);
    return field == fields.end() ? nullptr : &field->options;
}

int OptionIndex(const std::vector<std::string>& options, std::string_view text) {
    const auto folded = Folded(text);
    const auto option =
        std::ranges::find_if(options, [&folded](const std::string& o) { return Folded(o) == folded; });
    // Among the blood groups "ab" finds "AB" at 3; "C" finds nothing and gives 0, the same answer
    // as for "k.A." itself.
    return option == options.end() ? 0 : static_cast<int>(option - options.begin());
}

std::string Normalised(std::string_view key, std::string_view text) {
    const auto* options = OptionsOf(key);
    if (!options)
        return std::string(text);
    return (*options)[static_cast<std::size_t>(OptionIndex(*options, text))];
}

} // namespace ProfilChoices
