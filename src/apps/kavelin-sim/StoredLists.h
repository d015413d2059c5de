#pragma once

#include <ostream>

// Prints the lists the configured store holds: Notrufe, Angehörige, Sonstige, the regions with the
// selected one, the advertisers. One entry a line, its fields separated by " | ", "-" for an empty field.
void PrintStoredLists(std::ostream& out);
