// kavelin-sim: the whole app on the deterministic platform and virtual time. It starts the main
// screen on a data folder (a first start when the folder is new), then lists the widget ids, runs a
// scenario script, or prints the stored lists.
#include "apps/kavelin-sim/SimOptions.h"
#include "apps/kavelin-sim/SimRun.h"
#include "platform/files/TemporaryFolder.h"

#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = ParseSimOptions(arguments);
    if (const auto* error = std::get_if<SimOptionsError>(&parsed)) {
        std::cerr << "kavelin-sim: " << error->message << "\n" << SimUsage;
        return 2;
    }
    const auto& options = std::get<SimOptions>(parsed);
    if (options.dataDirectory)
        return RunSimulation(options, *options.dataDirectory, std::cout, std::cerr);
    // Without a data folder every run is a first start in a folder that is removed afterwards.
    std::optional<TemporaryFolder> temporary;
    try {
        temporary.emplace("kavelin-sim-");
    } catch (const std::system_error& error) {
        std::cerr << "kavelin-sim: " << error.what() << "\n";
        return 1;
    }
    return RunSimulation(options, temporary->Path(), std::cout, std::cerr);
}
