// Finding a widget by its id: the ids the screen gave, and the entries' ids made from their container's
// id and their object names, which may hold a "/" of their own.
#include "platform/widgets/Widgets.h"
#include "screen/Screen.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct ScreenFindTest : ::testing::Test {
    ScreenFindTest() {
        auto& panel = *screen.Add(screen.Root(), std::make_unique<Node>("pnlMain"), "Main");
        list = screen.Add(panel, std::make_unique<Node>("list"), "Main/list");
        title = screen.Add(panel, std::make_unique<TextLabel>("title"), "Main/txtTitle");
        for (const auto* name : {"Mama", "Rotes Kreuz/Salzburg", "Mama"}) {
            auto* entry = list->AppendChild(std::make_unique<Node>(name));
            entry->AppendChild(std::make_unique<TextLabel>("Text"));
        }
        // A widget without an id of its own below the root, and one with an id below an entry.
        screen.Root().AppendChild(std::make_unique<Node>("Uebung"));
        screen.Add(*list->ChildAt(1), std::make_unique<Node>("badge"), "Main/badge");
    }

    Screen screen;
    Node* list = nullptr;
    Node* title = nullptr;
};

TEST_F(ScreenFindTest, EveryWidgetIsFoundByItsIdTheFirstOfTwoEntriesOfOneName) {
    for (auto* widget : screen.Widgets()) {
        SCOPED_TRACE(widget->Id());
        const Node* first = nullptr;
        for (const auto* other : screen.Widgets())
            if (!first && other->Id() == widget->Id())
                first = other;
        EXPECT_EQ(screen.Find(widget->Id()), first);
    }
    EXPECT_EQ(screen.Find("Main/list/Rotes Kreuz/Salzburg/Text"), list->ChildAt(1)->ChildAt(0));
    EXPECT_EQ(screen.Find("Main/list/Rotes Kreuz/Salzburg/badge"), nullptr);
    EXPECT_EQ(screen.Find("Main/badge"), list->ChildAt(1)->ChildAt(1));
    for (const auto* unknown :
         {"", "Main/list/Papa", "Main/list/Rotes Kreuz", "Main/", "/Main", "Main//list"})
        EXPECT_EQ(screen.Find(unknown), nullptr) << unknown;
}

TEST_F(ScreenFindTest, ARenamedEntryIsFoundByItsNewNameAndADestroyedWidgetNoMore) {
    list->ChildAt(0)->SetName("Mutter");
    EXPECT_EQ(screen.Find("Main/list/Mutter"), list->ChildAt(0));
    EXPECT_EQ(screen.Find("Main/list/Mama"), list->ChildAt(2));

    title->Parent()->DestroyChild(title);
    EXPECT_EQ(screen.Find("Main/txtTitle"), nullptr);
    list->DestroyChildren();
    EXPECT_EQ(screen.Find("Main/list/Mutter"), nullptr);
    EXPECT_EQ(screen.Find("Main/badge"), nullptr);
    EXPECT_EQ(screen.Find("Main/list"), list);
}

} // namespace
