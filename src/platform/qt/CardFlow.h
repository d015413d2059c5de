#pragma once

#include "platform/CardPrinter.h"

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

// The text sizes of the card: the largest a side starts from, and the smallest that still reads at
// arm's length. A side whose facts do not fit at the smallest gives its last list entries to the
// continuation cards rather than shrinking further or cutting them.
inline constexpr double CardLargestPointSize = 11;
inline constexpr double CardSmallestPointSize = 6;

QFont CardFont(double pointSize, bool isBold);

// A paragraph of a side, drawn in one style: a fact with its caption, or one Angehöriger a line.
struct CardParagraph {
    QString text;
    bool isMarked = false;
};

// One printed side: its heading and paragraphs at one size, top to bottom.
struct CardSide {
    QString heading;
    std::vector<CardParagraph> paragraphs;
    double pointSize = CardLargestPointSize;
};

// What the card's sides look like: the front, the back beside the QR code and any continuation cards,
// in this order. `height` gives the height of a paragraph at a size and width, as the page draws it.
struct CardFlowAreas {
    double frontWidth;
    double frontHeight;
    double backWidth;
    double backHeight;
    double continuationWidth;
    double continuationHeight;
};
using ParagraphHeight = std::function<double(const CardParagraph&, double pointSize, double width)>;

std::vector<CardSide> FlowCard(const CardDocument& card, const CardFlowAreas& areas,
                               const ParagraphHeight& height);
