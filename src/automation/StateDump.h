#pragma once

#include "automation/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/widgets/Node.h"
#include "screen/Screen.h"

#include <optional>
#include <string>
#include <string_view>

class DataDirectory;
class SimAppLifecycle;
class SimHttpClient;
class SimLog;
class SimUrlOpener;
class VirtualClock;
struct SimPlatform;

// Everything a dump reads, so a test can hand in its own parts.
struct DumpSources {
    const Screen& screen;
    KeyValueStore& store;
    DataDirectory& files;
    const SimLog& log;
    const SimUrlOpener& urls;
    const SimHttpClient& http;
    const SimAppLifecycle& lifecycle;
    const VirtualClock& clock;

    static DumpSources Of(const Screen& screen, KeyValueStore& store, SimPlatform& platform);
};

// The whole state as one JSON object: widgets in tree order, store entries by key, the rest in the
// order it happened. Form fields named "password" are written as "***".
Json StateDump(const DumpSources& sources);

// The widget as it appears under "widgets" in the dump.
Json WidgetDump(const Node& widget);

// One property of the widget as the dump writes it: a text as it stands, anything else as compact
// JSON ("true", "[1,2]"); none when the widget's kind has no such property.
std::optional<std::string> PropertyOf(const Node& widget, std::string_view property);
