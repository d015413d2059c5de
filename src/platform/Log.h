/*
 * Interface for writing text messages at two levels, information and error.
 */
#pragma once

#include <string_view>

class Log {
public:
    virtual ~Log() = default;

    virtual void Info(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
};
