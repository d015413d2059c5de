/*
 * Reports a fixed text as the system's description until a caller sets another; the last one set
 * wins.
 */
#pragma once

#include "platform/OperatingSystem.h"

#include <string>
#include <utility>

class SimOperatingSystem : public OperatingSystem {
public:
    std::string Description() const override { return description_; }
    void SetDescription(std::string description) { description_ = std::move(description); }

private:
    std::string description_ = "Linux (Kavelin simulator)";
};
