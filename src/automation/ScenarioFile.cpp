/*
 * Loads a whole script into memory, parses and runs it, and reports what the run had to say.
 */
#include "automation/ScenarioFile.h"

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"

#include <fstream>
#include <sstream>

int RunScenarioFile(ScenarioHost& host, const std::filesystem::path& script, std::ostream& errors) {
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        errors << "cannot read " << script.string() << "\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const auto result = ScenarioRunner(host).Run(ParseScenario(text.str()));
    // A successful run can have messages too, such as a skipped screenshot, so they are written
    // whatever the exit code.
    for (const auto& message : result.messages)
        errors << script.filename().string() << ": " << message << "\n";
    return result.exitCode;
}
