#pragma once

#include "apps/kavelin-sim/SimOptions.h"

#include <filesystem>
#include <ostream>

// Starts the whole app on the deterministic platform over `dataFolder` (a first start when it is new),
// then does what the options ask: lists the widget ids, or runs the script and prints the lists.
// Returns the exit code: the script's, or 0.
int RunSimulation(const SimOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                  std::ostream& errors);
