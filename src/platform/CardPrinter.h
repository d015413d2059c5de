#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One fact of the emergency card, its caption and its values already in the card's language. A single
// fact has one value and stays on its side; a list has one value per entry, each kept whole, and the
// entries a side has no room for go on onto a continuation card.
struct CardFact {
    std::string caption;
    std::vector<std::string> values;
    bool isList = false;
    // Read before anything else, and set apart from the other facts: the allergies.
    bool isMarked = false;
};

// A wallet-size card, front and back, the continuation cards its facts need, and the text its QR code
// holds.
struct CardDocument {
    std::string title;
    std::vector<CardFact> front;
    // The Angehörige, "name: number" each, under their heading; no entries when none is stored.
    std::string backHeading;
    CardFact back;
    // Shown on the back in place of the entries when there are none.
    std::string backEmpty;
    // The heading of a continuation card, followed by its number and the name on the card.
    std::string continuationTitle;
    // Ends a list whose last entries went on: "%1" stands for their number.
    std::string moreOnContinuation;
    std::string qrText;
};

// The most bytes of text the card's QR code is given: a code of version 15 at most, whose 77 modules
// are 0.49 mm wide on the printed card, large enough for a phone at arm's length and about three pixels
// each in a scan at 150 dpi.
inline constexpr std::size_t CardQrMaxBytes = 400;

// Lays the card out on a printable page and writes it as a PDF file.
class CardPrinter {
public:
    virtual ~CardPrinter() = default;

    // The file the app saves the card to when the user asks for it on the screen.
    virtual std::string DefaultPath() const = 0;
    // False with a reason in `error` when the file could not be written; a failed print leaves no file.
    virtual bool Print(const CardDocument& card, const std::string& path, std::string& error) = 0;
};
