#include "platform/qt/CardFlow.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>

namespace {

constexpr double PointSizeStep = 0.5;

// A fact on its way onto the sides: the entries of a list, or a single value.
struct Block {
    QString caption;
    std::vector<QString> values;
    bool isList = false;
    bool isMarked = false;
    // Angehörige, one a line under their caption; other lists run on, joined by commas.
    bool isOneALine = false;
};

// How many values of each block a side shows.
using Shown = std::vector<std::size_t>;

// The paragraph of a block's values `begin` up to `end`; `more` entries that went on are counted at its
// end.
CardParagraph Paragraph(const Block& block, std::size_t begin, std::size_t end, std::size_t more,
                        const QString& morePattern) {
    QStringList parts;
    for (std::size_t i = begin; i < end; ++i)
        parts << block.values[i];
    if (more > 0)
        parts << QString(morePattern).replace("%1", QString::number(more));
    const QString separator = block.isOneALine ? "\n" : ", ";
    QString text = parts.join(separator);
    if (!block.caption.isEmpty())
        text = block.caption + (block.isOneALine ? ":\n" : ": ") + text;
    // A sign no one overlooks, that a reader copying the text keeps.
    if (block.isMarked)
        text = QString::fromUtf8("⚠ ") + text;
    return {text, block.isMarked};
}

// The paragraphs of a side. `countsMore`: a list cut short says how many of its entries went on, also
// when none of them is shown; otherwise a block without a shown value has no paragraph.
std::vector<CardParagraph> Paragraphs(const std::vector<Block>& blocks, const Shown& shown,
                                      const QString& morePattern, bool countsMore) {
    std::vector<CardParagraph> paragraphs;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::size_t more = blocks[i].values.size() - shown[i];
        if (shown[i] == 0 && (!countsMore || more == 0))
            continue;
        paragraphs.push_back(Paragraph(blocks[i], 0, shown[i], countsMore ? more : 0, morePattern));
    }
    return paragraphs;
}

struct Side {
    double width;
    double height;
    const ParagraphHeight& measure;
    const QString& morePattern;
    bool countsMore;

    double Height(const std::vector<Block>& blocks, const Shown& shown, double pointSize) const {
        double total = 0;
        for (const auto& paragraph : Paragraphs(blocks, shown, morePattern, countsMore))
            total += measure(paragraph, pointSize, width);
        return total;
    }

    // The largest size at which every value fits; at the smallest, the single facts and then as many
    // list entries as fit, in order: a list cut short leaves the lists after it to the continuation.
    std::pair<double, Shown> Fit(const std::vector<Block>& blocks) const {
        Shown shown;
        for (const auto& block : blocks)
            shown.push_back(block.isList ? 0 : block.values.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (!blocks[i].isList)
                continue;
            shown[i] = MostThatFit(blocks, shown, i);
            if (shown[i] < blocks[i].values.size())
                return {CardSmallestPointSize, shown};
        }
        // All of it fits at the smallest size, so no more than a side's worth is measured at the others.
        for (double size = CardLargestPointSize; size > CardSmallestPointSize; size -= PointSizeStep)
            if (Height(blocks, shown, size) <= height)
                return {size, shown};
        return {CardSmallestPointSize, shown};
    }

    // How many entries of the list `list` fit at the smallest size after the blocks `shown` holds:
    // first in steps that double, then in halving ones, so a long list is measured about twice the
    // logarithm of what fits times, never once per entry.
    std::size_t MostThatFit(const std::vector<Block>& blocks, Shown shown, std::size_t list) const {
        const std::size_t count = blocks[list].values.size();
        const auto fits = [&](std::size_t entries) {
            shown[list] = entries;
            return Height(blocks, shown, CardSmallestPointSize) <= height;
        };
        std::size_t fitting = 0;
        std::size_t step = 1;
        while (fitting + step <= count && fits(fitting + step)) {
            fitting += step;
            step *= 2;
        }
        std::size_t tooMany = std::min(fitting + step, count + 1);
        while (tooMany - fitting > 1) {
            const std::size_t middle = fitting + (tooMany - fitting) / 2;
            (fits(middle) ? fitting : tooMany) = middle;
        }
        return fitting;
    }
};

// What a side did not show, for the continuation cards: the rest of each list, under its caption.
void TakeRest(const std::vector<Block>& blocks, const Shown& shown, std::vector<Block>& rest) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (shown[i] == blocks[i].values.size())
            continue;
        Block left = blocks[i];
        left.values.erase(left.values.begin(), left.values.begin() + static_cast<std::ptrdiff_t>(shown[i]));
        rest.push_back(std::move(left));
    }
}

Block BlockOf(const CardFact& fact) {
    Block block{QString::fromStdString(fact.caption), {}, fact.isList, fact.isMarked, false};
    for (const auto& value : fact.values)
        block.values.push_back(QString::fromStdString(value));
    return block;
}

// "Name: 0664 1234567" with the number's blanks unbreakable, so a line break never splits a number.
QString WithWholeNumber(const std::string& angehoeriger) {
    QString text = QString::fromStdString(angehoeriger);
    const auto colon = text.lastIndexOf(": ");
    if (colon < 0)
        return text;
    return text.left(colon + 2) + text.mid(colon + 2).replace(' ', QChar(0x00A0));
}

// The continuation cards of `rest`, each as full as it can be at the size its facts need.
std::vector<CardSide> Continuation(std::vector<Block> rest, const Side& side) {
    std::vector<CardSide> cards;
    while (!rest.empty()) {
        auto [pointSize, shown] = side.Fit(rest);
        CardSide card;
        card.pointSize = pointSize;
        card.paragraphs = Paragraphs(rest, shown, side.morePattern, false);
        if (card.paragraphs.empty()) {
            // An entry longer than a whole card: as much of it as fits, the rest on the next card.
            auto& value = rest.front().values.front();
            Block part = rest.front();
            const auto fitsWith = [&](qsizetype length) {
                part.values = {value.left(length)};
                return side.measure(Paragraph(part, 0, 1, 0, {}), pointSize, side.width) <= side.height;
            };
            qsizetype fits = 1;
            for (qsizetype step = value.size() / 2; step > 0; step /= 2)
                while (fits + step < value.size() && fitsWith(fits + step))
                    fits += step;
            part.values = {value.left(fits)};
            card.paragraphs.push_back(Paragraph(part, 0, 1, 0, {}));
            value = value.mid(fits);
            cards.push_back(std::move(card));
            continue;
        }
        std::vector<Block> left;
        TakeRest(rest, shown, left);
        rest = std::move(left);
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace

QFont CardFont(double pointSize, bool isBold) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(pointSize);
    font.setBold(isBold);
    // Without shaping Qt joins no "ffl" into one ligature glyph, which a PDF reader would copy or read
    // aloud as a sign rather than as the letters of a drug's or an illness's name.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

std::vector<CardSide> FlowCard(const CardDocument& card, const CardFlowAreas& areas,
                               const ParagraphHeight& height) {
    const QString morePattern = QString::fromStdString(card.moreOnContinuation);
    std::vector<Block> rest;

    std::vector<Block> front;
    for (const auto& fact : card.front)
        front.push_back(BlockOf(fact));
    const Side frontSide{areas.frontWidth, areas.frontHeight, height, morePattern, true};
    const auto [frontSize, frontShown] = frontSide.Fit(front);
    TakeRest(front, frontShown, rest);

    Block angehoerige{{}, {}, true, false, true};
    for (const auto& value : card.back.values)
        angehoerige.values.push_back(WithWholeNumber(value));
    if (angehoerige.values.empty())
        angehoerige = {{}, {QString::fromStdString(card.backEmpty)}, false, false, true};
    const Side backSide{areas.backWidth, areas.backHeight, height, morePattern, true};
    const std::vector<Block> back = {angehoerige};
    const auto [backSize, backShown] = backSide.Fit(back);
    // On a continuation card the Angehörige need their caption, which the back has as its heading.
    angehoerige.caption = QString::fromStdString(card.backHeading);
    TakeRest({angehoerige}, backShown, rest);

    std::vector<CardSide> sides = {
        {QString::fromStdString(card.title), Paragraphs(front, frontShown, morePattern, true), frontSize},
        {QString::fromStdString(card.backHeading), Paragraphs(back, backShown, morePattern, true), backSize},
    };
    const Side continuationSide{areas.continuationWidth, areas.continuationHeight, height, morePattern,
                                false};
    auto continuation = Continuation(std::move(rest), continuationSide);
    for (std::size_t i = 0; i < continuation.size(); ++i) {
        continuation[i].heading = QString::fromStdString(card.continuationTitle) +
                                  QString(" %1/%2").arg(i + 1).arg(continuation.size());
        sides.push_back(std::move(continuation[i]));
    }
    return sides;
}
