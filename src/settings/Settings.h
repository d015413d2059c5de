#pragma once

#include "platform/Log.h"
#include "records/NullMarker.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UploadCredentials {
    std::string username = "kavelin";
    // Never built in: comes from the settings file or the environment.
    std::string password;
};

// Everything the app is configured with; built-in defaults, overridden by a settings file.
struct Settings {
    std::string contentServerBaseUrl = "https://content.kavelin.example";
    UploadCredentials uploadCredentials;
    // A request still unanswered after this long fails, so a stalled one cannot hold up the others.
    double requestTimeoutSeconds = 30;
    // A request not complete after this long fails even while data still trickles in, so one slow
    // banner cannot hold up the ones queued after it.
    double requestDeadlineSeconds = 30;
    // A response body larger than this fails the request instead of filling the memory.
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
    std::string productWebsite = "https://www.kavelin.example";

    // The web addresses of the eight default Sonstige, in their order.
    std::array<std::string, 8> defaultSonstigeWebseiten = {
        "https://apothekerkammer.at/sp/apothekensuche",
        "https://www.roteskreuz.at/oberoesterreich/braunau/hausaerztlicher-notdienst",
        "https://www.bergrettung.at",
        "https://www.arboe.at",
        "https://www.oeamtc.at",
        std::string(NullMarker),
        std::string(NullMarker),
        "https://www.rataufdraht.at",
    };

    // The maker's entry in the built-in advertiser list. The number lies in a range reserved for fiction.
    std::string makerTelefonnummer = "00442079460000";
    std::string makerWebseite = "https://www.kavelin.example";

    // Where the about panel saves the backup and restores it from; the runner names a place the user
    // can reach (the window app: the Documents folder).
    std::filesystem::path backupFile = "Kavelin-Sicherung.txt";
    // An NMEA log that the window app replays in place of the device's positioning, for tests and
    // demonstrations; a relative path lies in the data folder. Empty: the device's own positioning.
    std::string positionNmeaLog;
};

// Reads "key = value" lines ("#" starts a comment) over the defaults. Unknown keys and malformed
// lines are reported in `problems` and otherwise ignored.
Settings ParseSettings(std::string_view text, std::vector<std::string>& problems);

// The settings file of a data directory; the built-in defaults when there is none.
Settings LoadSettingsFile(const std::string& path, std::vector<std::string>& problems);

// What every runner starts with: the data folder's settings.ini over the defaults, then the
// environment's credentials; each problem of the file is logged as an error.
Settings LoadAppSettings(const std::filesystem::path& dataFolder, Log& log);

// The value of an environment variable, or none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

// KAVELIN_UPLOAD_USERNAME and KAVELIN_UPLOAD_PASSWORD override the upload credentials of the file, so
// the password need not be written to disk. Empty values are ignored.
void ApplyEnvironment(Settings& settings, const EnvironmentLookup& lookup = ProcessEnvironment);
