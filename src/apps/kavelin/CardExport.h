#pragma once

#include "AppOptions.h"

#include <filesystem>
#include <ostream>

// --export-card: the emergency card of the data folder's stored data sheet as a PDF, without a window.
// 0 when written; otherwise 1, with what is wrong on `errors`. Needs a QGuiApplication for the fonts.
int ExportCard(const AppOptions& options, const std::filesystem::path& dataFolder, std::ostream& errors);
