#pragma once

#include "platform/CardPrinter.h"

#include <string>
#include <vector>

// Writes no file; remembers every card asked for and where it was to go.
class SimCardPrinter : public CardPrinter {
public:
    struct Printed {
        CardDocument card;
        std::string path;
    };

    std::string DefaultPath() const override { return "Notfallkarte.pdf"; }
    bool Print(const CardDocument& card, const std::string& path, std::string&) override {
        printed_.push_back({card, path});
        return true;
    }

    const std::vector<Printed>& PrintedCards() const { return printed_; }

private:
    std::vector<Printed> printed_;
};
