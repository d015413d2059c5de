#pragma once

#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "settings/Settings.h"

#include <string>

// The about panel's two links into the product's web site.
class UeberController : public Controller {
public:
    // The settings must outlive the controller.
    UeberController(Platform& platform, const Settings& settings)
        : platform_(platform)
        , settings_(settings) {}

    static constexpr const char* DatenschutzrichtliniePath = "/index.php/datenschutzrichtlinien/";

    void KavelinURLClicked();
    void DatenschutzrichtlinieURLClicked();

    // The address the privacy link opens.
    std::string DatenschutzrichtlinieURL() const;

private:
    Platform& platform_;
    const Settings& settings_;
};
