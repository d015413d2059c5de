#pragma once

#include "platform/Log.h"
#include "platform/UrlOpener.h"

// Hands the address to the system; where nothing can open it (a desktop without a phone), the attempt
// is only logged.
class QtUrlOpener : public UrlOpener {
public:
    explicit QtUrlOpener(Log& log)
        : log_(log) {}

    void OpenUrl(const std::string& url) override;

private:
    Log& log_;
};
