#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct AppOptions {
    std::optional<std::string> dataDirectory;
    std::optional<std::string> serverUrl;
    std::optional<std::string> script;
    bool measureStartup = false;
    // Without a window: the one backup job on the data folder.
    std::optional<std::string> exportBackup;
    std::optional<std::string> importBackup;
};

inline constexpr std::string_view AppUsage =
    "usage: kavelin [--data-dir DIR] [--server-url URL] [--script FILE] [--measure-startup]\n"
    "       kavelin [--data-dir DIR] --export-backup FILE | --import-backup FILE\n"
    "  --data-dir DIR     keep the store and the files in DIR (default: the application data folder)\n"
    "  --server-url URL   the content server's base URL\n"
    "  --script FILE      drive the app from a scenario script; exit code 1 when it fails\n"
    "  --measure-startup  print the time and memory at the first frame and the idle processor time\n"
    "  --export-backup FILE  write every piece of user data to FILE, without a window\n"
    "  --import-backup FILE  replace the user data by FILE's, or change nothing, without a window\n";

// None when an option is unknown or lacks its value.
std::optional<AppOptions> ParseAppOptions(int argc, const char* const* argv);

using EnvironmentVariable = std::function<std::optional<std::string>(const char* name)>;

// The line to print instead of starting, when there is no display to open a window on and no Qt
// platform was chosen; none when the app can start.
std::optional<std::string> MissingDisplayMessage(const EnvironmentVariable& variable);
