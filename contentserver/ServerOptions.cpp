/*
 * Turns the argument list into ServerOptions, then resolves the upload credentials those options
 * lead to. Arguments are taken strictly as option and value pairs, and numeric limits go through
 * one table instead of a branch each. The credentials come from a file or from the environment,
 * and both ways meet in one check that refuses an empty password. Each step that fails returns
 * nullopt and leaves a message in the caller's error string.
 */
#include "contentserver/ServerOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr std::string_view DefaultUsername = "kavelin";

// The whole text must be the number: "80a" stops before its end and is refused, as are "+80" and "
// 80", which from_chars does not accept. "70000" fits an int but fails the range check; 0 passes.
std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() || port < 0 ||
        port > 65535)
        return std::nullopt;
    return port;
}

// Ties an option's name to the HttpLimits member it sets and the smallest value it accepts, which
// is 1 unless the row says otherwise.
struct LimitOption {
    std::string_view option;
    std::size_t HttpLimits::*field;
    std::size_t least = 1;
};

// A new limit needs a row here and a larger array size; the parsing loop stays as it is.
const std::array<LimitOption, 9> LimitOptions = {{
    {"--max-connections", &HttpLimits::maxConnections},
    {"--max-connections-per-address", &HttpLimits::maxConnectionsPerAddress},
    {"--header-seconds", &HttpLimits::headerSeconds},
    {"--body-seconds", &HttpLimits::bodySeconds},
    {"--idle-seconds", &HttpLimits::idleSeconds},
    {"--max-header-bytes", &HttpLimits::maxHeaderBytes},
    {"--max-header-fields", &HttpLimits::maxHeaderFields},
    {"--max-body-bytes", &HttpLimits::maxBodyBytes},
    {"--threads", &HttpLimits::threads, 0},
}};

// Parsing into an unsigned type refuses "-1" at the sign, and a number too large for size_t is
// reported as out of range instead of wrapping.
std::optional<std::size_t> ParseCount(std::string_view text, std::size_t least) {
    std::size_t count = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() || count < least)
        return std::nullopt;
    return count;
}

// Only a failed open gives nullopt; an empty file gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(std::span<const std::string_view> arguments,
                                                std::string& error) {
    ServerOptions options;
    bool hasRoot = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto option = arguments[i];
        // Checked before the value is taken, so the index never passes the end. The value is not
        // examined for looking like an option: "--root --port 80" makes "--port" the root, then
        // reports a missing value after "80".
        if (i + 1 == arguments.size()) {
            error = "missing value after " + std::string(option);
            return std::nullopt;
        }
        const auto value = arguments[++i];
        // Both options share the root, so the last one given decides the folder and the mode.
        if (option == "--root" || option == "--seed") {
            options.seed = option == "--seed";
            options.root = value;
            hasRoot = true;
        } else if (option == "--port") {
            const auto port = ParsePort(value);
            if (!port) {
                error = "not a port number: " + std::string(value);
                return std::nullopt;
            }
            options.port = *port;
        } else if (option == "--bind") {
            options.bindAddress = value;
        } else if (option == "--credentials") {
            options.credentialsFile = value;
        } else if (const auto limit = std::ranges::find(LimitOptions, option, &LimitOption::option);
                   limit != LimitOptions.end()) {
            const auto count = ParseCount(value, limit->least);
            if (!count) {
                error = "not a valid count for " + std::string(option) + ": " + std::string(value);
                return std::nullopt;
            }
            options.limits.*limit->field = *count;
        } else {
            error = "unknown option " + std::string(option);
            return std::nullopt;
        }
    }
    if (!hasRoot) {
        error = "--root DIR or --seed DIR is required";
        return std::nullopt;
    }
    return options;
}

std::optional<ServerCredentials> ParseCredentialsText(std::string_view text, std::string& error) {
    ServerCredentials credentials{std::string(DefaultUsername), {}};
    // Skipped lines are counted too, so the number in a message matches the line in the file.
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        // A last line without a newline empties the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Without "=" the key is the whole line, so a bare "password" would pass the key test; the
        // npos check catches it. "password=a=b" splits at the first "=" and gives "a=b".
        const auto equals = line.find('=');
        const auto key = line.substr(0, equals);
        if (equals == std::string_view::npos || (key != "username" && key != "password")) {
            // The line may be a password written without its key: never repeat it.
            error = "line " + std::to_string(number) + " is not username=VALUE or password=VALUE";
            return std::nullopt;
        }
        (key == "username" ? credentials.username : credentials.password) = line.substr(equals + 1);
    }
    return credentials;
}

std::optional<ServerCredentials> LoadServerCredentials(const ServerOptions& options, std::string& error) {
    std::optional<ServerCredentials> credentials;
    // A named file replaces the environment entirely: a password missing from it is not looked up
    // there.
    if (options.credentialsFile) {
        const auto text = ReadText(*options.credentialsFile);
        if (!text) {
            error = "cannot read the credentials file " + options.credentialsFile->string();
            return std::nullopt;
        }
        credentials = ParseCredentialsText(*text, error);
        if (!credentials) {
            error = options.credentialsFile->string() + ": " + error;
            return std::nullopt;
        }
    } else {
        const char* username = std::getenv("KAVELIN_UPLOAD_USERNAME");
        const char* password = std::getenv("KAVELIN_UPLOAD_PASSWORD");
        credentials = ServerCredentials{
            username != nullptr && *username != '\0' ? username : std::string(DefaultUsername),
            password != nullptr ? password : ""};
    }
    // Also catches a file with no password line, which the parser accepts.
    if (credentials->password.empty()) {
        error = "no upload password configured: set KAVELIN_UPLOAD_PASSWORD or pass --credentials FILE";
        return std::nullopt;
    }
    return credentials;
}
