#include "AppOptions.h"

#include <vector>

std::optional<AppOptions> ParseAppOptions(int argc, const char* const* argv) {
    AppOptions options;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--data-dir" && hasValue)
            options.dataDirectory = std::string(arguments[++i]);
        else if (arguments[i] == "--server-url" && hasValue)
            options.serverUrl = std::string(arguments[++i]);
        else if (arguments[i] == "--script" && hasValue)
            options.script = std::string(arguments[++i]);
        else if (arguments[i] == "--export-backup" && hasValue)
            options.exportBackup = std::string(arguments[++i]);
        else if (arguments[i] == "--import-backup" && hasValue)
            options.importBackup = std::string(arguments[++i]);
        else if (arguments[i] == "--measure-startup")
            options.measureStartup = true;
        else
            return std::nullopt;
    }
    return options;
}

std::optional<std::string> MissingDisplayMessage(const EnvironmentVariable& variable) {
    const auto isSet = [&variable](const char* name) {
        const auto value = variable(name);
        return value && !value->empty();
    };
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    return "kavelin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without one, "
           "start it as QT_QPA_PLATFORM=offscreen kavelin --script FILE";
}
