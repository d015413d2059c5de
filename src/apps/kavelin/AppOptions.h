#pragma once

#include "profile/ProfilSprache.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The window's size in device-independent pixels; its shape is the shape of the canvas.
struct WindowSize {
    int width = 450;
    int height = 800;

    bool operator==(const WindowSize&) const = default;
};

struct AppOptions {
    std::optional<std::string> dataDirectory;
    std::optional<std::string> serverUrl;
    std::optional<std::string> script;
    WindowSize windowSize;
    bool measureStartup = false;
    // Writes the emergency card of the stored data to this PDF file, without a window, and exits.
    std::optional<std::string> exportCard;
    Sprache lang = Sprache::Deutsch;
    // Without a window: the one backup job on the data folder.
    std::optional<std::string> exportBackup;
    std::optional<std::string> importBackup;
    // `--call NUMBER`: the number goes to the dialler at once and the window shows its service's details.
    std::optional<std::string> call;
    // `--font-scale F`: text F times its plain size, in place of the system's font scale.
    std::optional<double> fontScale;
};

inline constexpr std::string_view AppUsage =
    "usage: kavelin [--data-dir DIR] [--server-url URL] [--script FILE] [--window-size WxH]\n"
    "               [--measure-startup] [--call NUMBER] [--font-scale F]\n"
    "       kavelin --data-dir DIR --export-card FILE.pdf [--lang de|en]\n"
    "       kavelin [--data-dir DIR] --export-backup FILE | --import-backup FILE\n"
    "  --data-dir DIR     keep the store and the files in DIR (default: the application data folder)\n"
    "  --server-url URL   the content server's base URL\n"
    "  --script FILE      drive the app from a scenario script; exit code 1 when it fails\n"
    "  --window-size WxH  open the window W pixels wide and H high (default 450x800), e.g. 360x800\n"
    "  --call NUMBER      call an emergency number of the Notrufe list (112, 122, 133, 144) at once and\n"
    "                     show its details with the position; a kavelin already running on DIR does it\n"
    "  --font-scale F     text F times its plain size (1.3 for 130 %), in place of the system's setting\n"
    "  --measure-startup  print the time and memory at the first frame and the idle processor time\n"
    "  --export-card FILE write the emergency card of DIR's data sheet as a PDF and exit\n"
    "  --lang de|en       the card's language (default de)\n"
    "  --export-backup FILE  write every piece of user data to FILE, without a window\n"
    "  --import-backup FILE  replace the user data by FILE's, or change nothing, without a window\n";

// None when an option is unknown or lacks its value, or a window size is not two positive whole numbers.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
// None unless the text is a number from 1 to 3.
std::optional<double> ParseFontScale(std::string_view text);
std::optional<AppOptions> ParseAppOptions(int argc, const char* const* argv);

using EnvironmentVariable = std::function<std::optional<std::string>(const char* name)>;

// The line to print instead of starting, when there is no display to open a window on and no Qt
// platform was chosen; none when the app can start.
std::optional<std::string> MissingDisplayMessage(const EnvironmentVariable& variable);
