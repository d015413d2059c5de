#pragma once

#include "automation/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/sim/SimHttpClient.h"
#include "platform/sim/SimLog.h"
#include "platform/widgets/Node.h"
#include "screen/Screen.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class DataDirectory;
struct SimPlatform;

// Everything a dump reads: the deterministic platform's records, or those kept while a script drives
// the real app.
struct DumpSources {
    const Screen& screen;
    KeyValueStore& store;
    DataDirectory& files;
    const std::vector<LogLine>& log;
    const std::vector<std::string>& urls;
    const std::vector<RecordedRequest>& requests;
    int background;
    bool quit;
    double time; // seconds since start

    static DumpSources Of(const Screen& screen, KeyValueStore& store, SimPlatform& platform);
};

// The whole state as one JSON object: widgets in tree order, store entries by key, the rest in the
// order it happened. Form fields named "password" are written as "***".
Json StateDump(const DumpSources& sources);

// The dump as pretty JSON to the file, or to `standardOutput` for an empty name; false when it could
// not be written.
bool WriteStateDump(const DumpSources& sources, const std::string& file, std::ostream& standardOutput);

// The widget as it appears under "widgets" in the dump.
Json WidgetDump(const Node& widget);

// One property of the widget as the dump writes it: a text as it stands, anything else as compact
// JSON ("true", "[1,2]"); none when the widget's kind has no such property.
std::optional<std::string> PropertyOf(const Node& widget, std::string_view property);
