#pragma once

#include "AppOptions.h"

#include <filesystem>
#include <ostream>

// `--export-backup` or `--import-backup` on the data folder, without a window: 0 when done, 1 with what is
// wrong on `errors` and nothing changed.
int RunBackupJob(const AppOptions& options, const std::filesystem::path& dataFolder, std::ostream& errors);
