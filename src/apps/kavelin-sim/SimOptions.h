#pragma once

#include "profile/ProfilSprache.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// kavelin-sim's command line.
struct SimOptions {
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> content;
    std::optional<std::string> osDescription;
    // Without a window or a scenario: the one backup job on the data folder.
    std::optional<std::filesystem::path> exportBackup;
    std::optional<std::filesystem::path> importBackup;
    // The first day of the virtual calendar, as YYYY-MM-DD.
    std::optional<std::chrono::year_month_day> today;
    bool offline = false;
    bool termsAccepted = false;
    bool listIds = false;
    bool printLists = false;
    // The emergency card of the stored data; the simulator writes no PDF but prints the card's text.
    std::optional<std::filesystem::path> exportCard;
    std::string lang = "de";
};

// What is wrong with a command line, naming the argument.
struct SimOptionsError {
    std::string message;
};

// The options from the arguments after the program's name; an unknown option or one whose value is
// missing is an error.
// A value that is not valid for its option is an error too.
std::variant<SimOptions, SimOptionsError> ParseSimOptions(std::span<const std::string_view> arguments);

// The usage text, shown with an error.
extern const std::string_view SimUsage;
