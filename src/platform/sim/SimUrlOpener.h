#pragma once

#include "platform/UrlOpener.h"

#include <string>
#include <vector>

// Opens nothing; remembers every URL in order.
class SimUrlOpener : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    std::vector<std::string> openedUrls_;
};
