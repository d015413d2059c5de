/*
 * Checks that ChildrenModel keeps one row for each child of a container node and tells views about
 * changes with narrow signals. The tests change the nodes through the fixture and read the model
 * back in two ways: RowIds gives the current order, and ModelSignals counts what was sent since it
 * was made. Both are needed, as a model that reset itself would end with the right rows but make a
 * view rebuild everything.
 */
#include "platform/qt/bridge/ChildrenModel.h"

#include "SmallScreenFixture.h"

#include <QSignalSpy>
#include <string>
#include <vector>

namespace {

using ChildrenModelTest = SmallScreenTest;

// Reads through index and data as a view does, so the ids come from the model and not from the
// nodes.
std::vector<std::string> RowIds(const ChildrenModel& model) {
    std::vector<std::string> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.data(model.index(row), ChildrenModel::NodeIdRole).toString().toStdString());
    return ids;
}

// Every signal a view repaints on.
struct ModelSignals {
    // The spies count from here on, so a test makes a new ModelSignals for each step it measures,
    // after the setup whose signals should not count.
    explicit ModelSignals(const ChildrenModel& model)
        : inserted(&model, &ChildrenModel::rowsInserted)
        , removed(&model, &ChildrenModel::rowsRemoved)
        , moved(&model, &ChildrenModel::rowsMoved)
        , reset(&model, &ChildrenModel::modelReset)
        , dataChanged(&model, &ChildrenModel::dataChanged)
        , layoutChanged(&model, &ChildrenModel::layoutChanged) {}

    // The first and last row of each signal of `spy`.
    static std::vector<std::pair<int, int>> Ranges(const QSignalSpy& spy) {
        std::vector<std::pair<int, int>> ranges;
        // rowsInserted and rowsRemoved carry the parent, the first and the last row; argument 0,
        // the parent, is skipped. An insert of row 2 alone gives {2, 2}.
        for (const auto& arguments : spy)
            ranges.emplace_back(arguments.at(1).toInt(), arguments.at(2).toInt());
        return ranges;
    }
    int Others() const { return static_cast<int>(moved.count() + reset.count() + layoutChanged.count()); }

    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy reset;
    QSignalSpy dataChanged;
    QSignalSpy layoutChanged;
};

using Ranges = std::vector<std::pair<int, int>>;

TEST_F(ChildrenModelTest, RowsNameTheChildrenAndHoldTheirProxies) {
    const auto& model = *Proxy("Liste/transformContent").childrenModel();
    EXPECT_EQ(RowIds(model),
              (std::vector<std::string>{"Liste/transformContent/Mama", "Liste/transformContent/Papa"}));
    EXPECT_EQ(model.data(model.index(1), ChildrenModel::NodeRole).value<QObject*>(),
              bridge.node("Liste/transformContent/Papa"));
    EXPECT_EQ(model.roleNames().value(ChildrenModel::NodeIdRole), "nodeId");
    EXPECT_EQ(model.roleNames().value(ChildrenModel::NodeRole), "node");
    // Two children take rows 0 and 1, so row 2 is past the end and gives an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(2), ChildrenModel::NodeRole).isValid());
}

TEST_F(ChildrenModelTest, AnAppendedEntryIsOneInsertAndADestroyedOneOneRemove) {
    const auto& model = *Proxy("Liste/transformContent").childrenModel();
    const ModelSignals appended(model);
    AppendEntry("Oma");
    EXPECT_EQ(ModelSignals::Ranges(appended.inserted), (Ranges{{2, 2}}));
    EXPECT_EQ(appended.removed.count(), 0);
    // Named after it was appended: only its own row's id changes.
    ASSERT_EQ(appended.dataChanged.count(), 1);
    EXPECT_EQ(appended.dataChanged.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(appended.Others(), 0);
    EXPECT_EQ(RowIds(model),
              (std::vector<std::string>{"Liste/transformContent/Mama", "Liste/transformContent/Papa",
                                        "Liste/transformContent/Oma"}));

    const ModelSignals destroyed(model);
    content->DestroyChild(Entry("Papa"));
    EXPECT_EQ(ModelSignals::Ranges(destroyed.removed), (Ranges{{1, 1}}));
    EXPECT_EQ(destroyed.inserted.count(), 0);
    EXPECT_EQ(destroyed.dataChanged.count(), 0);
    EXPECT_EQ(destroyed.Others(), 0);
    EXPECT_EQ(RowIds(model),
              (std::vector<std::string>{"Liste/transformContent/Mama", "Liste/transformContent/Oma"}));

    // A change of the container itself leaves the rows alone; so do the signals of the destroyed entry.
    const ModelSignals unrelated(model);
    content->SetSize({1440, 900});
    // Anything posted to the event queue is delivered first, so a late signal would still be
    // counted.
    DeliverPostedEvents();
    EXPECT_EQ(unrelated.inserted.count() + unrelated.removed.count() + unrelated.dataChanged.count(), 0);
    EXPECT_EQ(unrelated.Others(), 0);
}

// A contact brought back after its delete is appended, then moved to its old place: its row follows it,
// once, and the rows of the others stay.
TEST_F(ChildrenModelTest, AMovedEntrysRowGoesToItsNewPlace) {
    const auto& model = *Proxy("Liste/transformContent").childrenModel();
    AppendEntry("Oma");
    const ModelSignals moved(model);
    content->MoveChild(Entry("Oma"), 0);
    // The move is reported as a remove at the old row 2 and an insert at the new row 0, not as
    // rowsMoved.
    EXPECT_EQ(ModelSignals::Ranges(moved.removed), (Ranges{{2, 2}}));
    EXPECT_EQ(ModelSignals::Ranges(moved.inserted), (Ranges{{0, 0}}));
    EXPECT_EQ(RowIds(model),
              (std::vector<std::string>{"Liste/transformContent/Oma", "Liste/transformContent/Mama",
                                        "Liste/transformContent/Papa"}));

    // The index is the place after the move: 2 is the last of three, so Oma ends behind Papa.
    content->MoveChild(Entry("Oma"), 2);
    EXPECT_EQ(RowIds(model),
              (std::vector<std::string>{"Liste/transformContent/Mama", "Liste/transformContent/Papa",
                                        "Liste/transformContent/Oma"}));
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(ChildrenModelTest, ADestroyedContainerRemovesAllItsRowsInOneGo) {
    const auto& model = *Proxy("Liste/transformContent/Mama").childrenModel();
    ASSERT_EQ(model.rowCount(), 2);
    const ModelSignals signalled(model);
    std::vector<std::string> idsWhenRemoved;
    // This signal comes before the rows go, so the ids must still be readable while a view handles
    // it.
    QObject::connect(&model, &ChildrenModel::rowsAboutToBeRemoved, [&] { idsWhenRemoved = RowIds(model); });

    content->DestroyChild(Entry("Mama"));

    // Mama's own children, Text and Icon, are rows 0 and 1: one range, not two removes.
    EXPECT_EQ(ModelSignals::Ranges(signalled.removed), (Ranges{{0, 1}}));
    EXPECT_EQ(idsWhenRemoved, (std::vector<std::string>{"Liste/transformContent/Mama/Text",
                                                        "Liste/transformContent/Mama/Icon"}));
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
