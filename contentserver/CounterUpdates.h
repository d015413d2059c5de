#pragma once

#include <string_view>

// One of the three update scripts: the counter file it replaces and the check its posted text must pass.
struct CounterUpdate {
    std::string_view script;
    std::string_view counterFile;
    bool (*accepts)(std::string_view text);
};

// The update that a file name of the content folder names, or none.
const CounterUpdate* FindCounterUpdate(std::string_view fileName);
