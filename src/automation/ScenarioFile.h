#pragma once

#include "automation/ScenarioHost.h"

#include <filesystem>
#include <ostream>

// Reads a scenario script, runs it against the host and writes each message, named by the script's
// file name, to `errors`. The runner's exit code; 2 when the file cannot be read.
int RunScenarioFile(ScenarioHost& host, const std::filesystem::path& script, std::ostream& errors);
