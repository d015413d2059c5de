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

// A paragraph of a side, drawn in one style: a fact with its caption and values; the Angehörige one a
// line.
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

// The room for paragraphs under each kind of side's heading, in the page's units.
struct CardFlowAreas {
    double frontWidth;
    double frontHeight;
    double backWidth;
    double backHeight;
    double continuationWidth;
    double continuationHeight;
};
// The height of a paragraph at a size and width, as the page draws it.
using ParagraphHeight = std::function<double(const CardParagraph&, double pointSize, double width)>;

// The card's facts flowed onto its sides: the front, the back beside the QR code and the continuation
// cards the rest needs, in this order, each continuation numbered in its heading ("FORTSETZUNG … 1/3").
std::vector<CardSide> FlowCard(const CardDocument& card, const CardFlowAreas& areas,
                               const ParagraphHeight& height);
