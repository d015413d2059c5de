#pragma once

#include <string>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // "tel://" followed by a number places a call; a web address opens the browser.
    virtual void OpenUrl(const std::string& url) = 0;
};
