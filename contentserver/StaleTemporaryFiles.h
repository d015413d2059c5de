#pragma once

#include <filesystem>

// Removes the temporary files that a counter update killed mid-write leaves behind in `folder`:
// hidden regular files named "." + a file name + "." + six letters or digits, as the atomic
// replacement names them. Run at start, before any update can be writing one. The number removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);
