#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

struct LogLine {
    std::string level; // "info" or "error"
    std::string text;

    bool operator==(const LogLine&) const = default;
};

// Keeps every line for checks and state dumps; prints nothing, so test output stays quiet.
class SimLog : public Log {
public:
    void Info(std::string_view text) override { lines_.push_back({"info", std::string(text)}); }
    void Error(std::string_view text) override { lines_.push_back({"error", std::string(text)}); }

    const std::vector<LogLine>& Lines() const { return lines_; }

private:
    std::vector<LogLine> lines_;
};
