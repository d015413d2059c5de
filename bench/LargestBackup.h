#pragma once

#include "storage/Backup.h"

#include <cstdio>
#include <string>
#include <string_view>

// Medications, as many as fit into a backup's largest size (1 MiB): one long key list, a restore's
// worst case.
inline std::string LargestBackup() {
    const std::string header = std::string(Backup::FormatName) + ";" + std::to_string(Backup::Version) + "\n";
    std::string lines;
    std::size_t count = 0;
    for (;; ++count) {
        char line[96];
        std::snprintf(line, sizeof line, "Medikament;Medikament %06zu;Tablette 0.4 mg;täglich\n", count);
        if (header.size() + lines.size() + std::string_view(line).size() + 16 > Backup::MaxBytes)
            break;
        lines += line;
    }
    return header + lines + "Ende;" + std::to_string(count) + "\n";
}
