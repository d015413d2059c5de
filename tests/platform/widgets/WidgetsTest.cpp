/*
 * Checks the widget tree on its own: change notifications of the inputs, presses that depend on a
 * button and its ancestors, and list entries that are appended, named, moved and destroyed under a
 * content node. Handlers record into captured locals, and the assertions compare those records
 * with the calls made. Parents take their children as unique_ptr, and the tests go on with the raw
 * pointer that AppendChild returns.
 */
#include "platform/widgets/Widgets.h"

#include "platform/widgets/ListEntry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(Widgets, InputsNotifyEveryChangeAlsoFromCode) {
    TextInput input("txtName");
    std::vector<std::string> texts;
    input.OnValueChanged().Add([&](const std::string& text) { texts.push_back(text); });
    input.SetText("Mama");
    input.SetText("Mama");
    input.SetText("");
    // The second "Mama" is no change and leaves no entry, so three calls record two texts.
    EXPECT_EQ(texts, (std::vector<std::string>{"Mama", ""}));

    DropDown dropDown("dropDownVorlage");
    std::vector<int> values;
    dropDown.OnValueChanged().Add([&](int value) { values.push_back(value); });
    dropDown.SetOptions({"Keine Vorlage", "Apotheke", "Ärztenotdienst"});
    dropDown.SetValue(2);
    dropDown.SetValue(7); // no such option
    // With one option left, the selected 2 is out of range: the value falls to 0 and handlers hear
    // of it, while the 7 before added no entry.
    dropDown.SetOptions({"Keine Vorlage"});
    EXPECT_EQ(values, (std::vector<int>{2, 0}));

    Toggle toggle("togBtnAngehoerige", true);
    std::vector<bool> states;
    toggle.OnValueChanged().Add([&](bool isOn) { states.push_back(isOn); });
    // The toggle was built switched on, so this is no change and only the switch to off is
    // recorded.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(states, (std::vector<bool>{false}));
}

TEST(Widgets, PressReachesHandlersOnlyWhenUsable) {
    Node root("Main");
    auto* group = root.AppendChild(std::make_unique<CanvasGroup>("cvButtons"));
    auto* button = group->AppendChild(std::make_unique<Button>("btnSpeichern"));
    int presses = 0;
    button->OnClick().Add([&] { ++presses; });

    EXPECT_TRUE(button->Click());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    // The button itself is usable again from here on: an inactive root and, further down, a group
    // that is not interactable each stop the press by themselves.
    root.SetActive(false);
    EXPECT_FALSE(button->Click());
    root.SetActive(true);
    group->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(presses, 1);
}

TEST(Widgets, EntriesAreNamedByTheirContainerAndFoundAgain) {
    Node content("Content");
    // A child's id is its container's id, a slash and its own name, and it follows a SetName made
    // after the append.
    content.SetId("Main/transformAngehoerigeContent");
    const EntryTemplate listEntryTemplate;
    for (const char* name : {"Mama", "Papa", "Mama"}) {
        auto* entry = content.AppendChild(listEntryTemplate.Instantiate());
        entry->SetName(name);
        ListEntryLabel(*entry)->SetText(name);
    }
    EXPECT_EQ(content.ChildAt(1)->Id(), "Main/transformAngehoerigeContent/Papa");
    EXPECT_EQ(ListEntryLabel(*content.ChildAt(1))->Text(), "Papa");
    ASSERT_NE(ListEntryImage(*content.ChildAt(1)), nullptr);
    EXPECT_EQ(ListEntryImage(*content.ChildAt(1))->PictureName(), "");

    int changes = 0;
    content.Changed().Add([&] { ++changes; });
    for (auto* child : content.Children())
        if (child->Name() == "Mama")
            content.DestroyChild(child);
    ASSERT_EQ(content.ChildCount(), 1u);
    EXPECT_EQ(content.ChildAt(0)->Name(), "Papa");
    // Two of the three entries are called Mama, as siblings may share a name; each destroy
    // notifies once.
    EXPECT_EQ(changes, 2);
}

TEST(Widgets, AMovedChildTakesItsPlaceAndTheOthersKeepTheirOrder) {
    const std::vector<std::tuple<std::size_t, std::string>> cases = {
        {0, "Oma Mama Papa"}, {1, "Mama Oma Papa"}, {2, "Mama Papa Oma"}, {9, "Mama Papa Oma"}};
    // The index is the place in the finished order: Oma moved from 2 to 1 ends between Mama and
    // Papa. Index 2 is the place it already has and still notifies once, and 9 lies past the end
    // and means last.
    for (const auto& [index, order] : cases) {
        SCOPED_TRACE(index);
        Node content("Content");
        for (const char* name : {"Mama", "Papa", "Oma"})
            content.AppendChild(MakeListEntry(name));
        int changes = 0;
        content.Changed().Add([&] { ++changes; });
        content.MoveChild(content.ChildAt(2), index);
        std::string names;
        for (auto* child : content.Children())
            names += (names.empty() ? "" : " ") + child->Name();
        EXPECT_EQ(names, order);
        EXPECT_EQ(changes, 1);
        Node other("Other");
        content.MoveChild(&other, 0);
        EXPECT_EQ(content.ChildCount(), 3u) << "a node that is no child is left alone";
    }
}

TEST(Widgets, DestroyedFiresOutOfTheListAndBeforeTheChildrenGo) {
    Node content("Content");
    auto* entry = content.AppendChild(MakeListEntry("Mama"));
    std::vector<std::string> destroyed;
    entry->Destroyed().Add(
        [&] { destroyed.push_back("Mama, " + std::to_string(content.ChildCount()) + " left"); });
    // The label is a child of the entry. Its handler runs second, so a handler on the entry can
    // still reach the children.
    ListEntryLabel(*entry)->Destroyed().Add([&] { destroyed.push_back("Text"); });
    content.DestroyChild(entry);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Mama, 0 left", "Text"}));
}

} // namespace
