/*
 * Holds one region as two plain strings, without checks.
 */
#pragma once

#include <string>

struct Region {
    std::string Id;
    std::string Name;
};
