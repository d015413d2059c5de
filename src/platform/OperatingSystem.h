#pragma once

#include <string>

class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;

    // A human-readable description such as "Android OS 13 / API-33"; the installation count reads it.
    virtual std::string Description() const = 0;
};
