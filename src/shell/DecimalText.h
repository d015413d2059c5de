#pragma once

#include <string>

// A float as the log shows numbers: the shortest decimal that reads back as the same float, without
// an exponent ("400", "2000", "19.5"); "Infinity", "-Infinity" and "NaN" for the special values.
std::string DecimalText(float value);
