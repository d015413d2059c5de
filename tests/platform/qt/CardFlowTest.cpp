#include "platform/qt/CardFlow.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Text set as a page would set it, simply: a character is 0.6 of the size wide, a line 1.2 of it high.
// Counts every character it was asked to measure.
struct CountingMeasure {
    std::size_t characters = 0;

    double operator()(const CardParagraph& paragraph, double pointSize, double width) {
        characters += static_cast<std::size_t>(paragraph.text.size());
        double rows = 0;
        for (const auto& line : paragraph.text.split('\n'))
            rows += std::max(1.0, std::ceil(static_cast<double>(line.size()) * 0.6 * pointSize / width));
        return rows * 1.2 * pointSize;
    }
};

CardFact List(const std::string& caption, const std::string& entry, int count) {
    CardFact fact{caption, {}, true, false};
    for (int i = 1; i <= count; ++i)
        fact.values.push_back(entry + " " + std::to_string(i));
    return fact;
}

} // namespace

// Thousands of entries: each on exactly one side, in order, every side within its room; and each entry
// is measured a few times, not once for every entry that went before it (a wallet card of 5,000
// Angehörige took 20 s on the UI thread so).
TEST(CardFlowTest, ThousandsOfEntriesFlowWholeInOrderAndAreMeasuredAFewTimesEach) {
    CardDocument card;
    card.title = "NOTFALLKARTE";
    card.front = {{"Name", {"Anna Huber"}, false, false},
                  List("Medikamente", "Medikament", 3000),
                  {"Blutgruppe", {"AB"}, false, false}};
    card.backHeading = "Angehörige";
    card.back = List({}, "Person", 5000);
    card.continuationTitle = "FORTSETZUNG";
    card.moreOnContinuation = "+ %1 weitere";
    const CardFlowAreas areas{240, 130, 130, 130, 240, 120};
    CountingMeasure measure;
    const auto sides = FlowCard(card, areas, std::ref(measure));

    QString printed;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const bool front = i == 0;
        const bool back = i == 1;
        const double width = front ? areas.frontWidth : back ? areas.backWidth : areas.continuationWidth;
        const double room = front ? areas.frontHeight : back ? areas.backHeight : areas.continuationHeight;
        CountingMeasure check;
        double height = 0;
        for (const auto& paragraph : sides[i].paragraphs) {
            height += check(paragraph, sides[i].pointSize, width);
            printed += paragraph.text + "\n";
        }
        EXPECT_LE(height, room) << "side " << i;
        EXPECT_GE(sides[i].pointSize, CardSmallestPointSize) << "side " << i;
    }
    const std::vector<std::pair<const CardFact*, QString>> lists = {{&card.front[1], "Medikament"},
                                                                    {&card.back, "Person"}};
    for (const auto& [fact, entry] : lists) {
        std::vector<std::string> found;
        auto matches = QRegularExpression(QRegularExpression::escape(entry) + " \\d+").globalMatch(printed);
        while (matches.hasNext())
            found.push_back(matches.next().captured().toStdString());
        EXPECT_EQ(found, fact->values);
    }
    std::size_t entryCharacters = 0;
    for (const auto& [fact, entry] : lists)
        for (const auto& value : fact->values)
            entryCharacters += value.size();
    EXPECT_LT(measure.characters, 50 * entryCharacters);
}
