#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One of the three update scripts: the counter file it replaces and the check its posted text must pass.
// The check sees the file's current text too: a count list may carry over, unchanged, records that
// were stored before (a hand edit must not block every later count).
struct CounterUpdate {
    std::string_view script;
    std::string_view counterFile;
    bool (*accepts)(std::string_view posted, std::string_view current);
};

// One of the three increment scripts: the counter file it raises, the form field that says what to
// raise and the check of that field's value, and the file's text with one more (none when the stored
// text cannot be raised, as a count that is no integer).
struct CounterIncrement {
    std::string_view script;
    std::string_view counterFile;
    std::string_view field;
    bool (*accepts)(std::string_view value);
    std::optional<std::string> (*raised)(std::string_view current, std::string_view value);
};

// The files that updates and increments change.
std::array<std::string_view, 3> CounterFiles();
// The update or increment that a file name of the content folder names, or none.
const CounterUpdate* FindCounterUpdate(std::string_view fileName);
const CounterIncrement* FindCounterIncrement(std::string_view fileName);
