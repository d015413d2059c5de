/*
 * Reads the window app's command line and tells whether there is a display to open a window on.
 * Parsing is all or nothing: an unknown option, a missing value or a value its parser refuses
 * gives none, without saying which. File names, the server URL and the number to call are kept as
 * given, unchecked here.
 */
#include "AppOptions.h"

#include <charconv>
#include <vector>

namespace {

// The largest side a window is given: far above any screen, far below what would overflow.
constexpr int LargestSide = 100000;

// from_chars reports an empty text or a number too large for int as an error. `450px` stops at the
// `p`, so `end` is not the end of the text and it is refused, as are 0 and 100001.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side <= 0 || side > LargestSide)
        return std::nullopt;
    return side;
}

} // namespace

// The range test is negated as a whole so that `nan`, which from_chars can read, is refused: each
// comparison with it is false.
std::optional<double> ParseFontScale(std::string_view text) {
    double scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // From plain to three times plain: the largest a phone's settings offer is well inside.
    if (error != std::errc() || end != text.data() + text.size() || !(scale >= 1 && scale <= 3))
        return std::nullopt;
    return scale;
}

// Splits at the first x: `360x800` gives 360 and 800. `360x800x2` leaves `800x2` for the height,
// which ParseSide refuses, and `x800` leaves an empty width.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

// Each `++i` takes the value and steps over it. An option whose value is missing fails its own
// condition and ends in the final else.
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
        else if (arguments[i] == "--window-size" && hasValue) {
            const auto size = ParseWindowSize(arguments[++i]);
            if (!size)
                return std::nullopt;
            options.windowSize = *size;
        } else if (arguments[i] == "--export-card" && hasValue)
            options.exportCard = std::string(arguments[++i]);
        else if (arguments[i] == "--lang" && hasValue) {
            const auto lang = SpracheOfCode(arguments[++i]);
            if (!lang)
                return std::nullopt;
            options.lang = *lang;
        } else if (arguments[i] == "--export-backup" && hasValue)
            options.exportBackup = std::string(arguments[++i]);
        else if (arguments[i] == "--import-backup" && hasValue)
            options.importBackup = std::string(arguments[++i]);
        else if (arguments[i] == "--call" && hasValue)
            options.call = std::string(arguments[++i]);
        else if (arguments[i] == "--font-scale" && hasValue) {
            const auto scale = ParseFontScale(arguments[++i]);
            if (!scale)
                return std::nullopt;
            options.fontScale = *scale;
        } else if (arguments[i] == "--measure-startup")
            options.measureStartup = true;
        else
            return std::nullopt;
    }
    return options;
}

// Reads the environment only through `variable`, so the caller decides which values it sees.
std::optional<std::string> MissingDisplayMessage(const EnvironmentVariable& variable) {
    // A variable that is set but empty counts as not set.
    const auto isSet = [&variable](const char* name) {
        const auto value = variable(name);
        return value && !value->empty();
    };
    // Any chosen Qt platform is enough, whatever its name, since `offscreen` needs no display.
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    return "kavelin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without one, "
           "start it as QT_QPA_PLATFORM=offscreen kavelin --script FILE";
}
