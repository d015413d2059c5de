// kavelin-sim: the whole app on the deterministic platform and virtual time. It starts the main
// screen on a data folder (a first start when the folder is new), then lists the widget ids, runs a
// scenario script, or prints the stored lists.
#include "ContentResponder.h"
#include "automation/ScenarioFile.h"
#include "automation/SimScenarioHost.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The command line after parsing. An empty optional means the option was not given; for the data
// folder, that makes main use a temporary one.
struct Options {
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> content;
    std::optional<std::string> osDescription;
    bool offline = false;
    bool termsAccepted = false;
    bool listIds = false;
    bool printLists = false;
};

constexpr std::string_view kUsage =
    "usage: kavelin-sim [--data-dir DIR] [--offline] [--content DIR] [--os-description TEXT] "
    "[--terms-accepted] [--list-ids | --script FILE | "
    "--print-lists]\n"
    "  --data-dir DIR     keep the store and the files in DIR (a new folder is a first start)\n"
    "  --offline          start without network\n"
    "  --content DIR      answer the app's requests with the content server's handler over DIR\n"
    "  --os-description TEXT  the operating system the app reports (for the installation count)\n"
    "  --terms-accepted   start as if the terms of use had been accepted before\n"
    "  --list-ids         print every widget id with its kind and exit\n"
    "  --script FILE      run a scenario script; exit code 1 when it fails\n"
    "  --print-lists      print the stored lists after start-up\n";

// Compares each argument with the known names and gives none at the first that fits no branch. An
// option that needs a value tests `hasValue` in its own condition, so `--script` as the last
// argument falls through to the final else and is refused like an unknown name. A repeated option
// keeps its last value.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    // Leaves out the program's name, which needs `argc` to be at least 1. The views point into
    // `argv`; values that are kept are copied into paths and strings.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // False for the last argument: with one argument, i = 0 gives 1 < 1.
        const auto hasValue = i + 1 < arguments.size();
        // `++i` reads the value and skips it in one step, so the value is not compared with the
        // option names, even if it looks like one.
        if (arguments[i] == "--data-dir" && hasValue)
            options.dataDirectory = std::filesystem::path(arguments[++i]);
        else if (arguments[i] == "--script" && hasValue)
            options.script = std::filesystem::path(arguments[++i]);
        else if (arguments[i] == "--content" && hasValue)
            options.content = std::filesystem::path(arguments[++i]);
        else if (arguments[i] == "--os-description" && hasValue)
            options.osDescription = std::string(arguments[++i]);
        else if (arguments[i] == "--offline")
            options.offline = true;
        else if (arguments[i] == "--terms-accepted")
            options.termsAccepted = true;
        else if (arguments[i] == "--list-ids")
            options.listIds = true;
        else if (arguments[i] == "--print-lists")
            options.printLists = true;
        else
            return std::nullopt;
    }
    return options;
}

// Owns a folder made for one run and removes it with its contents at the end of its scope. An
// empty path means there is nothing to remove, because no folder was wanted or none could be made.
struct TemporaryFolder {
    explicit TemporaryFolder(bool wanted) {
        if (!wanted)
            return;
        // mkdtemp replaces the six X in the text itself, so it needs a writable string. On failure
        // it returns null and `path` stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "kavelin-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    // A copy would remove the same folder while the other object still stands for it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal is reported through the argument; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// A dash for an empty field keeps the columns of a line in place.
std::string OrNone(const std::string& text) {
    return text.empty() ? "-" : text;
}

// Reads through the static StorageController, so Run calls it between Configure and Reset.
void PrintLists(std::ostream& out) {
    out << "Notrufe\n";
    for (const auto& notruf : StorageController::LoadNotrufe())
        out << "  " << notruf.Name << " | " << notruf.Telefonnummer << "\n";

    out << "Angehörige\n";
    // An absent list prints `(keine)`; a present but empty one leaves only the heading.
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

// Needs a built screen but not a started one.
void ListIds(const Screen& screen, std::ostream& out) {
    for (const auto* widget : screen.Widgets()) {
        out << widget->Id() << " " << Node::KindName(widget->GetKind());
        const auto& aliases = screen.AliasesOf(*widget);
        // The index chooses the punctuation: a, b and c give ` (also a, b, c)`. With a single
        // alias the first and last conditions hold at once, giving ` (also a)`.
        for (std::size_t i = 0; i < aliases.size(); ++i)
            out << (i == 0 ? " (also " : ", ") << aliases[i] << (i + 1 == aliases.size() ? ")" : "");
        out << "\n";
    }
}

// Builds platform, store and screen over `root`, then lists the ids or starts the app. The locals
// stand in the order they depend on one another, so they are destroyed in reverse: the screen
// before the store, the store before the platform.
int Run(const Options& options, const std::filesystem::path& root) {
    SimPlatform platform(root / "data");
    if (options.offline)
        platform.reachability.Set(Reachability::NotReachable);
    const auto settings = LoadAppSettings(root, platform.log);
    // The limits are in place before the screen starts and can send a request.
    platform.http.SetTimeout(settings.requestTimeoutSeconds);
    platform.http.SetDeadline(settings.requestDeadlineSeconds);
    platform.http.SetMaxResponseBytes(settings.maxResponseBytes);
    if (options.osDescription)
        platform.operatingSystem.SetDescription(*options.osDescription);
    // The in-process server knows the same credentials as the app, as a configured server would.
    std::optional<ContentHandler> content;
    // Filled here but declared outside the block, because the responder refers to the handler
    // until the run ends.
    if (options.content) {
        content.emplace(*options.content, ServerCredentials{settings.uploadCredentials.username,
                                                            settings.uploadCredentials.password});
        platform.http.SetResponder(ContentResponder(*content, settings.contentServerBaseUrl));
    }

    SqliteKeyValueStore store((root / "kavelin.sqlite").string(), platform.log);
    StorageController::Configure(store, platform.dataDirectory, settings);
    // Written and flushed before the screen is built, so the start finds the terms accepted as if
    // by an earlier run.
    if (options.termsAccepted) {
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store.Flush();
    }
    auto view = platform.Bind(store);
    const auto screen = BuildMainScreen(view, settings);

    int exitCode = 0;
    if (options.listIds) {
        ListIds(*screen, std::cout);
    } else {
        screen->Start();
        SimScenarioHost host(*screen, platform, store);
        // The script begins on a screen that has already run one frame.
        host.RunFrame();
        if (options.script)
            exitCode = RunScenarioFile(host, *options.script, std::cerr);
        // Runs after a failed script too, and leaves the exit code as it is.
        if (options.printLists)
            PrintLists(std::cout);
        store.Flush();
    }
    // The controller is static and was configured with locals of this function, so it is reset
    // while they still exist.
    StorageController::Reset();
    return exitCode;
}

} // namespace

// Exit code 2 means the command line was not understood and 1 that no temporary folder could be
// made; otherwise the code is Run's.
int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Without a data folder every run is a first start in a folder that is removed afterwards.
    const TemporaryFolder temporary(!options->dataDirectory);
    // With an empty root the run would use `data` and `kavelin.sqlite` in the current directory.
    if (!options->dataDirectory && temporary.path.empty()) {
        std::cerr << "kavelin-sim: cannot create a temporary data folder\n";
        return 1;
    }
    // `temporary` outlives the call, so the folder is removed only after Run has destroyed its
    // store and platform.
    return Run(*options, options->dataDirectory.value_or(temporary.path));
}
