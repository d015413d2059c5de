#pragma once

#include <string>
#include <vector>

// One fact of the emergency card: its caption and its value, both already in the card's language.
struct CardLine {
    std::string caption;
    std::string value;
};

// A wallet-size card, front and back, and the text its QR code holds.
struct CardDocument {
    std::string title;
    std::vector<CardLine> front;
    // The Angehörige with their numbers, under their heading; no lines when none is stored.
    std::string backHeading;
    std::vector<CardLine> back;
    // Shown on the back in place of the lines when there are none.
    std::string backEmpty;
    std::string qrText;
};

// Lays the card out on a printable page and writes it as a PDF file.
class CardPrinter {
public:
    virtual ~CardPrinter() = default;

    // The file the app saves the card to when the user asks for it on the screen.
    virtual std::string DefaultPath() const = 0;
    // False with a reason in `error` when the file could not be written; a failed print leaves no file.
    virtual bool Print(const CardDocument& card, const std::string& path, std::string& error) = 0;
};
