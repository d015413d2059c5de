/*
 * Turns "key = value" text into a Settings object that starts from the built-in defaults.
 * SettingFields maps each key to a function that checks a value and stores it; ParseSettings
 * splits the text into lines, looks up each key and runs its function. A refused line is described
 * in `problems` and leaves the setting as it was, while the other lines still count.
 * LoadAppSettings reads the file first and applies the environment after it, so the environment's
 * credentials win, and logs the problems last.
 */
#include "settings/Settings.h"

#include "settings/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>
#include <type_traits>

namespace {

// Takes no "\n" away, since lines are already split there. "\r" is included so that files with
// Windows line ends read the same.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Stores a setting's text; says what is wrong with a text that is no valid value for it, which is then
// not stored.
using SettingField = std::function<std::string_view(Settings&, std::string_view)>;

constexpr std::string_view NoSeparators = "must hold neither ',' nor ';'";

// Takes a function, not a pointer to member, because a pointer to member cannot name a nested
// field such as uploadCredentials.username. The empty view returned means that the value was
// stored.
SettingField TextField(std::string& (*field)(Settings&)) {
    return [field](Settings& settings, std::string_view text) {
        field(settings) = std::string(text);
        return std::string_view{};
    };
}

// A value that goes into a stored record or the built-in advertiser list, whose separators it must not
// hold: such an entry would be dropped or the list garbled.
SettingField RecordField(std::string& (*field)(Settings&)) {
    return [field](Settings& settings, std::string_view text) {
        // Checked before storing, so a refused value leaves the earlier one in place.
        if (text.find_first_of(",;") != std::string_view::npos)
            return NoSeparators;
        field(settings) = std::string(text);
        return std::string_view{};
    };
}

template <typename Number> std::optional<Number> PositiveNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "30s" is refused. `!(number > 0)` also refuses NaN,
    // which `number <= 0` would let through.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(number > 0))
        return std::nullopt;
    // from_chars reads "inf" as a floating-point number, and infinity is greater than 0, so it
    // needs this test of its own.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            return std::nullopt;
    return number;
}

// The field's type decides what is accepted: "2.5" is valid for the timeouts, which are double,
// but not for maxResponseBytes, a std::size_t.
template <typename Number> SettingField NumberField(Number Settings::*field) {
    return [field](Settings& settings, std::string_view text) {
        const auto number = PositiveNumber<Number>(text);
        if (!number)
            return std::string_view("needs a positive number");
        settings.*field = *number;
        return std::string_view{};
    };
}

// std::less<> lets ParseSettings look up a string_view key without building a string for it.
std::map<std::string, SettingField, std::less<>> SettingFields() {
    std::map<std::string, SettingField, std::less<>> fields = {
        {"content_server_base_url",
         TextField([](Settings& s) -> std::string& { return s.contentServerBaseUrl; })},
        {"upload_username",
         TextField([](Settings& s) -> std::string& { return s.uploadCredentials.username; })},
        {"upload_password",
         TextField([](Settings& s) -> std::string& { return s.uploadCredentials.password; })},
        {"product_website", TextField([](Settings& s) -> std::string& { return s.productWebsite; })},
        {"maker_telefonnummer",
         RecordField([](Settings& s) -> std::string& { return s.makerTelefonnummer; })},
        {"maker_webseite", RecordField([](Settings& s) -> std::string& { return s.makerWebseite; })},
        {"request_timeout_seconds", NumberField(&Settings::requestTimeoutSeconds)},
        {"request_deadline_seconds", NumberField(&Settings::requestDeadlineSeconds)},
        {"max_response_bytes", NumberField(&Settings::maxResponseBytes)},
        {"position_nmea_log", TextField([](Settings& s) -> std::string& { return s.positionNmeaLog; })},
    };
    // The keys count from 1 and the array from 0: default_sonstige_webseite_1 sets element 0. The
    // bound comes from the array, so the keys follow its size.
    for (std::size_t i = 0; i < Settings{}.defaultSonstigeWebseiten.size(); ++i)
        fields.emplace("default_sonstige_webseite_" + std::to_string(i + 1),
                       [i](Settings& s, std::string_view text) {
                           if (text.find_first_of(",;") != std::string_view::npos)
                               return NoSeparators;
                           s.defaultSonstigeWebseiten[i] = std::string(text);
                           return std::string_view{};
                       });
    return fields;
}

// Key names are lower-case ASCII words; anything else before a "=" may be a secret and is never quoted.
bool IsKeyName(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

// Lines are applied in order, so when a key occurs twice the later valid value stays.
Settings ParseSettings(std::string_view text, std::vector<std::string>& problems) {
    Settings settings;
    const auto fields = SettingFields();
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = Trim(text.substr(0, end));
        // Moves on before any `continue` below; a skipped line would otherwise be read again
        // without end. A last line without "\n" is read too.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Blank and comment lines are counted as well, so the reported number matches the line in
        // the file.
        ++lineNumber;
        const auto problem = [&problems, lineNumber](std::string_view what) {
            problems.push_back("settings line " + std::to_string(lineNumber) + ": " + std::string(what));
        };
        // "#" starts a comment only as the first character of the trimmed line; after a value it
        // belongs to the value.
        if (line.empty() || line.front() == '#')
            continue;
        if (!Utf8::IsValid(line)) {
            problem("not valid UTF-8");
            continue;
        }
        // The first "=" splits the line, so a value may hold more of them: "upload_password = a=b"
        // stores "a=b".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            problem("no '='");
            continue;
        }
        const auto key = Trim(line.substr(0, equals));
        if (!IsKeyName(key)) {
            problem("no key name");
            continue;
        }
        const auto field = fields.find(key);
        if (field == fields.end()) {
            problem("unknown key " + std::string(key));
            continue;
        }
        // The value is not quoted back: it may be the password.
        if (const auto refusal = field->second(settings, Trim(line.substr(equals + 1))); !refusal.empty())
            problem(std::string(key) + " " + std::string(refusal));
    }
    return settings;
}

Settings LoadSettingsFile(const std::string& path, std::vector<std::string>& problems) {
    // Binary mode leaves the bytes as they are; Trim takes off any "\r".
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives the defaults and reports no problem.
    if (!file)
        return Settings{};
    std::ostringstream text;
    // An empty file inserts nothing and sets the stream's failbit, but str() still returns an
    // empty text, which parses to the defaults.
    text << file.rdbuf();
    return ParseSettings(text.str(), problems);
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    // The text is copied at once, because the pointer belongs to the environment and a later
    // change to it may invalidate the pointer.
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

void ApplyEnvironment(Settings& settings, const EnvironmentLookup& lookup) {
    const auto apply = [&lookup](const char* name, std::string& field) {
        // The lookup is a parameter, so a caller can supply values without touching the process
        // environment.
        if (auto value = lookup(name); value && !value->empty())
            field = std::move(*value);
    };
    apply("KAVELIN_UPLOAD_USERNAME", settings.uploadCredentials.username);
    apply("KAVELIN_UPLOAD_PASSWORD", settings.uploadCredentials.password);
}

Settings LoadAppSettings(const std::filesystem::path& dataFolder, Log& log) {
    std::vector<std::string> problems;
    auto settings = LoadSettingsFile((dataFolder / "settings.ini").string(), problems);
    ApplyEnvironment(settings);
    for (const auto& problem : problems)
        log.Error(problem);
    return settings;
}
