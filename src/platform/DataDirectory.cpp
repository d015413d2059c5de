/*
 * Tests whether a file name is free of path parts.
 */
#include "platform/DataDirectory.h"

bool IsPlainFileName(std::string_view name) {
    // The length 3 keeps the NUL in the searched set; without it the view would end after the
    // backslash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
