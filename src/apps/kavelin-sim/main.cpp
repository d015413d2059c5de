// kavelin-sim: the app on the deterministic platform. For now it performs the start-up of the stored
// data (first-start set-up on a new data folder) and prints the lists the store then holds.
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    std::optional<std::filesystem::path> dataDirectory;
    bool offline = false;
    bool printLists = false;
};

constexpr std::string_view kUsage = "usage: kavelin-sim [--data-dir DIR] [--offline] [--print-lists]\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--data-dir" && i + 1 < arguments.size())
            options.dataDirectory = std::filesystem::path(arguments[++i]);
        else if (arguments[i] == "--offline")
            options.offline = true;
        else if (arguments[i] == "--print-lists")
            options.printLists = true;
        else
            return std::nullopt;
    }
    return options;
}

struct TemporaryFolder {
    explicit TemporaryFolder(bool wanted) {
        if (!wanted)
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "kavelin-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

std::string OrNone(const std::string& text) {
    return text.empty() ? "-" : text;
}

void PrintLists(std::ostream& out) {
    out << "Notrufe\n";
    for (const auto& notruf : StorageController::LoadNotrufe())
        out << "  " << notruf.Name << " | " << notruf.Telefonnummer << "\n";

    out << "Angehörige\n";
    if (const auto angehoerige = StorageController::LoadAngehoerige())
        for (const auto& angehoeriger : *angehoerige)
            out << "  " << angehoeriger.Name << " | " << OrNone(angehoeriger.Telefonnummer) << "\n";
    else
        out << "  (keine)\n";

    out << "Sonstige\n";
    if (const auto sonstige = StorageController::LoadSonstige())
        for (const auto& sonstiger : *sonstige)
            out << "  " << sonstiger.Name << " | " << OrNone(sonstiger.Telefonnummer) << " | "
                << OrNone(sonstiger.Webseite) << "\n";
    else
        out << "  (keine)\n";

    const auto region = StorageController::LoadRegion();
    out << "Regionen (gewählt: " << (region ? region->Id + " " + region->Name : std::string("keine"))
        << ")\n";
    for (const auto& each : StorageController::LoadRegionen())
        out << "  " << each.Id << " | " << each.Name << "\n";

    out << "Inserenten\n";
    for (const auto& inserent : StorageController::LoadInserenten())
        out << "  " << inserent.Id << " | Region " << inserent.IdRegion << " | " << inserent.Name << " | "
            << OrNone(inserent.Telefonnummer) << " | " << OrNone(inserent.Webseite) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    // Without a data folder every run is a first start in a folder that is removed afterwards.
    const TemporaryFolder temporary(!options->dataDirectory);
    if (!options->dataDirectory && temporary.path.empty()) {
        std::cerr << "kavelin-sim: cannot create a temporary data folder\n";
        return 1;
    }
    const auto root = options->dataDirectory.value_or(temporary.path);
    {
        SimPlatform platform(root / "data");
        std::vector<std::string> problems;
        const auto settings = LoadSettingsFile((root / "settings.ini").string(), problems);
        for (const auto& problem : problems)
            platform.log.Error(problem);

        SqliteKeyValueStore store((root / "kavelin.sqlite").string(), platform.log);
        StorageController::Configure(store, platform.dataDirectory, settings);
        StorageController::SetupFirstStartIfNeccessary();

        if (options->printLists)
            PrintLists(std::cout);
        for (const auto& line : platform.log.Lines())
            std::cerr << line.level << ": " << line.text << "\n";
        StorageController::Reset();
    }
    return 0;
}
