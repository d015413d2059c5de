#pragma once

#include "platform/CardPrinter.h"

#include <string>
#include <utility>

// The card as a PDF (QPdfWriter): front and back of wallet size, 85.6 × 54 mm, and the continuation
// cards its facts need, with cut marks on A4 pages (eight sides a page); the QR code from libqrencode.
class QtCardPrinter : public CardPrinter {
public:
    explicit QtCardPrinter(std::string defaultPath)
        : defaultPath_(std::move(defaultPath)) {}

    // A fixed name in the user's Documents folder.
    static std::string DocumentsPath();

    std::string DefaultPath() const override { return defaultPath_; }
    bool Print(const CardDocument& card, const std::string& path, std::string& error) override;

private:
    std::string defaultPath_;
};
