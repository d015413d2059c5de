#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The commands of a scenario script, one a line.
namespace Scenario {
struct Tap {
    std::string id;
};
struct Type {
    std::string id;
    std::string text;
};
struct SetToggle {
    std::string id;
    bool isOn;
};
struct Select {
    std::string id;
    int index;
};
struct Back {};
struct Swipe {
    float x0;
    float y0;
    float x1;
    float y1;
    double seconds;
};
struct Wait {
    double seconds;
};
struct SetOnline {
    bool online;
};
struct Expect {
    std::string id;
    std::string property;
    std::string value;
};
struct ExpectStore {
    std::string key;
    std::string value;
};
// An empty file means standard output.
struct Dump {
    std::string file;
};
struct Screenshot {
    std::string file;
};
struct Quit {};

using Action = std::variant<Tap, Type, SetToggle, Select, Back, Swipe, Wait, SetOnline, Expect, ExpectStore,
                            Dump, Screenshot, Quit>;
} // namespace Scenario

struct ScenarioCommand {
    int line;
    Scenario::Action action;
};

struct ScenarioScript {
    std::vector<ScenarioCommand> commands;
    // One message per malformed line, each naming its line; a script with errors is not run.
    std::vector<std::string> errors;
};

// Only a line whose first non-blank character is "#" is a comment, so typed and expected texts may
// hold "#". Words are separated by blanks; an id with blanks is written in double quotes. The text of
// `type` and the value of `expect` are the rest of the line after the one blank that ends the word
// before, kept as they stand.
ScenarioScript ParseScenario(std::string_view text);
