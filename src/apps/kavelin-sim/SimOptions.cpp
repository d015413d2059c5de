/*
 * Turns kavelin-sim's arguments into SimOptions by looking each one up in two tables, one for
 * switches and one for options that take a value. The parser walks from left to right, tries the
 * switches first, and lets the entry it finds write its own member of the options. An unknown
 * name, a missing value or a refused value ends the walk with an error, and the options filled so
 * far are dropped. The language code is checked once, after the walk.
 */
#include "apps/kavelin-sim/SimOptions.h"

#include "storage/StoredDate.h"

#include <array>

namespace {

// A switch without a value. The pointer to member lets one loop set whichever bool the entry
// names.
struct Flag {
    std::string_view name;
    bool SimOptions::*field;
};

// The size is written out: one entry more does not compile until it is raised. Set too high, it
// would leave an entry with an empty name, which an empty argument would match, and a null member
// pointer.
constexpr std::array<Flag, 4> flags{{
    {"--offline", &SimOptions::offline},
    {"--terms-accepted", &SimOptions::termsAccepted},
    {"--list-ids", &SimOptions::listIds},
    {"--print-lists", &SimOptions::printLists},
}};

// An option with one value. The lambdas in the table capture nothing, so each converts to this
// plain function pointer and the table can be constexpr.
struct ValueOption {
    std::string_view name;
    // False when the value is not one the option takes.
    bool (*set)(SimOptions&, std::string_view value);
};

constexpr std::array<ValueOption, 9> valueOptions{{
    {"--data-dir",
     [](SimOptions& options, std::string_view value) {
         options.dataDirectory = value;
         return true;
     }},
    {"--script",
     [](SimOptions& options, std::string_view value) {
         options.script = value;
         return true;
     }},
    {"--content",
     [](SimOptions& options, std::string_view value) {
         options.content = value;
         return true;
     }},
    {"--os-description",
     [](SimOptions& options, std::string_view value) {
         options.osDescription = std::string(value);
         return true;
     }},
    {"--export-backup",
     [](SimOptions& options, std::string_view value) {
         options.exportBackup = value;
         return true;
     }},
    {"--import-backup",
     [](SimOptions& options, std::string_view value) {
         options.importBackup = value;
         return true;
     }},
    {"--today",
     [](SimOptions& options, std::string_view value) {
         // Text that is no date leaves `today` empty, and that emptiness is the refusal the parser
         // reports.
         options.today = StoredDateFromText(value);
         return options.today.has_value();
     }},
    {"--export-card",
     [](SimOptions& options, std::string_view value) {
         options.exportCard = value;
         return true;
     }},
    {"--lang",
     [](SimOptions& options, std::string_view value) {
         // Stored unchecked here: only the last --lang counts, and ParseSimOptions checks that
         // one.
         options.lang = std::string(value);
         return true;
     }},
}};

// Serves both tables, as both entry types have a `name`. The match is exact, so `--script=FILE`
// finds nothing. The pointer leads into the table itself; null means no such name.
template <typename Option, std::size_t Size>
const Option* Find(const std::array<Option, Size>& options, std::string_view name) {
    for (const auto& option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

const std::string_view SimUsage =
    "usage: kavelin-sim [--data-dir DIR] [--offline] [--content DIR] [--os-description TEXT] "
    "[--terms-accepted] [--today YYYY-MM-DD]\n"
    "       [--list-ids | --script FILE | --print-lists | --export-card FILE [--lang de|en]\n"
    "        | --export-backup FILE | --import-backup FILE]\n"
    "  --data-dir DIR     keep the store and the files in DIR (a new folder is a first start)\n"
    "  --offline          start without network\n"
    "  --content DIR      answer the app's requests with the content server's handler over DIR\n"
    "  --os-description TEXT  the operating system the app reports (for the installation count)\n"
    "  --terms-accepted   start as if the terms of use had been accepted before\n"
    "  --list-ids         print every widget id with its kind and exit\n"
    "  --script FILE      run a scenario script; exit code 1 when it fails\n"
    "  --today YYYY-MM-DD the virtual calendar's first day\n"
    "  --print-lists      print the stored lists after start-up\n"
    "  --export-card FILE make the emergency card of DIR's stored data and print its text (no PDF: the\n"
    "                     window app kavelin writes the PDF) and exit\n"
    "  --lang de|en       the card's language (default de)\n"
    "  --export-backup FILE  write every piece of user data of the data folder to FILE\n"
    "  --import-backup FILE  replace the user data of the data folder by FILE's, or change nothing\n";

std::variant<SimOptions, SimOptionsError> ParseSimOptions(std::span<const std::string_view> arguments) {
    SimOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto argument = arguments[i];
        if (const auto* flag = Find(flags, argument)) {
            options.*(flag->field) = true;
        } else if (const auto* option = Find(valueOptions, argument)) {
            // Only the end of the line counts as a missing value: in `--script --offline` the
            // script is a file called `--offline`.
            if (i + 1 == arguments.size())
                return SimOptionsError{std::string(argument) + " needs a value"};
            // Stepping `i` here keeps the loop from looking the value up as an option.
            const auto value = arguments[++i];
            if (!option->set(options, value))
                return SimOptionsError{std::string(argument) + " does not take " + std::string(value)};
        } else {
            return SimOptionsError{"unknown option " + std::string(argument)};
        }
    }
    if (!SpracheOfCode(options.lang))
        return SimOptionsError{"--lang takes de or en, not " + options.lang};
    return options;
}
