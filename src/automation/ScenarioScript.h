#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The commands of a scenario script, one a line.
namespace Scenario {
struct Tap {
    std::string id;
    bool operator==(const Tap&) const = default;
};
struct Type {
    std::string id;
    std::string text;
    bool operator==(const Type&) const = default;
};
struct SetToggle {
    std::string id;
    bool isOn;
    bool operator==(const SetToggle&) const = default;
};
struct Select {
    std::string id;
    int index;
    bool operator==(const Select&) const = default;
};
struct Back {
    bool operator==(const Back&) const = default;
};
struct Swipe {
    float x0;
    float y0;
    float x1;
    float y1;
    double seconds;
    bool operator==(const Swipe&) const = default;
};
struct Wait {
    double seconds;
    bool operator==(const Wait&) const = default;
};
// `wait SECONDS until store KEY VALUE` or `wait SECONDS until file NAME`: time passes, a frame at a
// time, until the store holds the value or the data folder the file; the run fails when SECONDS have
// passed first. For what the app does in its own time, such as the exchange with a real server.
struct WaitUntil {
    enum class Kind { Store, File };
    double seconds;
    Kind kind;
    std::string name; // the key or the file
    std::string value;
    bool operator==(const WaitUntil&) const = default;
};
struct SetOnline {
    bool online;
    bool operator==(const SetOnline&) const = default;
};
// What requests for one path get from now on: `net fail|stall|status|ok PATH [CODE]`.
struct Net {
    enum class Fault { Fail, Stall, Status, Ok };
    std::string path;
    Fault fault;
    int status = 0; // with Status: 400 to 599
    bool operator==(const Net&) const = default;
};
// Where the simulated device is from now on: `position LAT LON ACCURACY` (a fix measured now, in
// degrees and metres), `position lost`, `position denied` (the user refused access) or `position off`.
struct Position {
    enum class Kind { Fix, Lost, Denied, Off };
    Kind kind;
    double latitude = 0;
    double longitude = 0;
    double accuracyMetres = 0;
    bool operator==(const Position&) const = default;
};
struct Expect {
    std::string id;
    std::string property;
    std::string value;
    bool operator==(const Expect&) const = default;
};
struct ExpectStore {
    std::string key;
    std::string value;
    bool operator==(const ExpectStore&) const = default;
};
// An empty file means standard output.
struct Dump {
    std::string file;
    bool operator==(const Dump&) const = default;
};
struct Screenshot {
    std::string file;
    bool operator==(const Screenshot&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};

using Action = std::variant<Tap, Type, SetToggle, Select, Back, Swipe, Wait, WaitUntil, SetOnline, Net,
                            Position, Expect, ExpectStore, Dump, Screenshot, Quit>;
} // namespace Scenario

struct ScenarioCommand {
    int line;
    Scenario::Action action;
    bool operator==(const ScenarioCommand&) const = default;
};

struct ScenarioScript {
    std::vector<ScenarioCommand> commands;
    // One message per malformed line, each naming its line; a script with errors is not run.
    std::vector<std::string> errors;
};

// Only a line whose first non-blank character is "#" is a comment, so typed and expected texts may
// hold "#". Words are separated by blanks; an id with blanks is written in double quotes. The text of
// `type` and the value of `expect` are the rest of the line after the one blank that ends the word
// before, kept as they stand. `expect store KEY VALUE` checks a stored value.
ScenarioScript ParseScenario(std::string_view text);
