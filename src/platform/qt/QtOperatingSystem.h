#pragma once

#include "platform/OperatingSystem.h"

// The system's own name for itself and its kernel, such as "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0"
// or "Android 13 / Linux 5.10.157".
class QtOperatingSystem : public OperatingSystem {
public:
    std::string Description() const override;
};
