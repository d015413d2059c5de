#pragma once

#include <string_view>

// One of the three update scripts: the counter file it replaces and the check its posted text must pass.
// The check sees the file's current text too: a count list may carry over, unchanged, records that
// were stored before (a hand edit must not block every later count).
struct CounterUpdate {
    std::string_view script;
    std::string_view counterFile;
    bool (*accepts)(std::string_view posted, std::string_view current);
};

// The update that a file name of the content folder names, or none.
const CounterUpdate* FindCounterUpdate(std::string_view fileName);
