// What a screen reader is given of the window: the app exactly as `kavelin` runs it, offscreen, with
// accessibility on, its tree walked in reading order as a reader steps through it.
#include "WindowAppFixture.h"
#include "platform/qt/QtEventLoop.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One place the reader stops at.
struct Stop {
    QAccessible::Role role;
    std::string name;
    bool selected;
};

bool IsStop(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Heading:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::EditableText:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::AlertMessage:
        return true;
    default:
        return false;
    }
}

void Walk(QAccessibleInterface& parent, std::vector<Stop>& stops) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        const auto name = child->text(QAccessible::Name).toStdString();
        if (IsStop(child->role()) && !name.empty())
            stops.push_back({child->role(), name, static_cast<bool>(child->state().selected)});
        Walk(*child, stops);
    }
}

std::vector<std::string> Names(const std::vector<Stop>& stops) {
    std::vector<std::string> names;
    for (const auto& stop : stops)
        names.push_back(stop.name);
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : " | ") + name;
    return joined;
}

// Accessibility is on before the window is made, as a reader's platform turns it on.
struct AccessibilityOn {
    AccessibilityOn() { QAccessible::setActive(true); }
    ~AccessibilityOn() { QAccessible::setActive(false); }
};

class ScreenReaderTest : public testing::Test, private AccessibilityOn, public WindowAppFixture {
protected:
    std::vector<Stop> Stops() const {
        std::vector<Stop> stops;
        if (auto* window = QAccessible::queryAccessibleInterface(app->Window()))
            Walk(*window, stops);
        return stops;
    }
    std::size_t CountOf(const std::string& name) const {
        const auto names = Names(Stops());
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // Waits for the reader to be given `name`, as the page comes and its animations end.
    bool Reads(const std::string& name) const {
        return DriveEventsUntil([&] { return CountOf(name) > 0; });
    }
    bool NoLongerReads(const std::string& name) const {
        return DriveEventsUntil([&] { return CountOf(name) == 0; });
    }
    // What a reader's double tap does: the press action of the stop with that name, or of the list row.
    void Press(const std::string& name, QAccessible::Role role = QAccessible::NoRole) {
        auto* window = QAccessible::queryAccessibleInterface(app->Window());
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* found = FindNamed(*window, name, role);
        ASSERT_NE(found, nullptr) << name << " among " << Joined(Names(Stops()));
        ASSERT_NE(found->actionInterface(), nullptr) << name;
        found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // What typing into the text field of that widget does: its text changes and it says it was edited.
    void TypeInto(const char* widgetId, const QString& text) {
        auto* field = FindItem(*app->Window()->contentItem(), widgetId);
        ASSERT_NE(field, nullptr) << widgetId;
        // The text field under its caption: what the user types into.
        QQuickItem* textField = nullptr;
        for (auto* child : field->childItems())
            if (child->metaObject()->indexOfSignal("textEdited()") >= 0)
                textField = child;
        ASSERT_NE(textField, nullptr) << widgetId;
        textField->setProperty("text", text);
        QMetaObject::invokeMethod(textField, "textEdited");
    }
    static QAccessibleInterface* FindNamed(QAccessibleInterface& parent, const std::string& name,
                                           QAccessible::Role role) {
        for (int i = 0; i < parent.childCount(); ++i) {
            QAccessibleInterface* child = parent.child(i);
            if (child == nullptr || child->state().invisible)
                continue;
            const bool isWanted = role == QAccessible::NoRole ? IsStop(child->role()) : child->role() == role;
            if (isWanted && child->text(QAccessible::Name).toStdString() == name)
                return child;
            if (auto* below = FindNamed(*child, name, role))
                return below;
        }
        return nullptr;
    }
};

const std::vector<std::string> EmergencyEntries = {"Euronotruf 112", "Feuerwehr 122", "Polizei 133",
                                                   "Rettung 144", "Erste Hilfe"};

TEST_F(ScreenReaderTest, TheMainScreenReadsTheTabsThenEachEmergencyEntryOnceAsAButton) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    const auto stops = Stops();
    const auto names = Names(stops);

    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front().role, QAccessible::Heading) << stops.front().name;
    for (const auto& entry : EmergencyEntries) {
        EXPECT_EQ(std::count(names.begin(), names.end(), entry), 1) << entry << " read once, not its picture";
        const auto at = std::find(names.begin(), names.end(), entry);
        ASSERT_NE(at, names.end()) << entry;
        EXPECT_EQ(stops[static_cast<std::size_t>(at - names.begin())].role, QAccessible::Button) << entry;
    }
    // After the heading and the three tabs: the first emergency entry.
    const auto first = std::find(names.begin(), names.end(), EmergencyEntries.front());
    EXPECT_LE(first - names.begin(), 4);

    std::vector<std::string> tabs;
    std::vector<std::string> selected;
    for (const auto& stop : stops)
        if (stop.role == QAccessible::PageTab) {
            tabs.push_back(stop.name);
            if (stop.selected)
                selected.push_back(stop.name);
        }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Notrufe", "Angehörige", "Sonstige"}));
    EXPECT_EQ(selected, std::vector<std::string>{"Notrufe"});

    // The lists out of view: the seeded Sonstige and the empty Angehörige's label are not read.
    EXPECT_EQ(CountOf("Apotheke"), 0u);
    EXPECT_EQ(CountOf("Noch keine Angehörigen gespeichert"), 0u);
    const auto menu = std::find(names.begin(), names.end(), "Menü");
    ASSERT_NE(menu, names.end());
    EXPECT_GT(menu, first) << "the menu after the list";
}

TEST_F(ScreenReaderTest, ATabBringsItsListToTheReaderAndTakesTheOtherAway) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    Press("Sonstige");
    ASSERT_TRUE(Reads("Apotheke"));
    EXPECT_TRUE(NoLongerReads("Rettung 144"));
    for (const auto& stop : Stops()) {
        if (stop.role == QAccessible::PageTab) {
            EXPECT_EQ(stop.selected, stop.name == "Sonstige") << stop.name;
        }
    }
}

TEST_F(ScreenReaderTest, EachPageBeginsWithItsHeading) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    struct Row {
        std::vector<std::string> presses;
        std::string heading;
    };
    for (const auto& row : std::vector<Row>{{{"Rettung 144"}, "Notruf"},
                                            {{"Erste Hilfe"}, "Erste Hilfe"},
                                            {{"Menü", "Kontakt hinzufügen"}, "Liste auswählen"},
                                            {{"Menü", "Notruf-SMS"}, "Notruf-SMS"}}) {
        for (const auto& press : row.presses) {
            ASSERT_TRUE(Reads(press)) << press;
            Press(press);
        }
        ASSERT_TRUE(DriveEventsUntil([&] {
            const auto stops = Stops();
            return !stops.empty() && stops.front().role == QAccessible::Heading &&
                   stops.front().name == row.heading;
        })) << row.heading
            << ", first read: " << (Stops().empty() ? "nothing" : Stops().front().name);
        Press("Zurück");
        ASSERT_TRUE(DriveEventsUntil([&] {
            const auto stops = Stops();
            return !stops.empty() && stops.front().name == "Kavelin";
        })) << "back from "
            << row.heading;
    }
}

// Switched on by a reader's double tap in the menu, the practice mode is the first thing read on every
// page, so nobody mistakes a practice for a call.
TEST_F(ScreenReaderTest, ThePracticeModeIsReadFirst) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    Press("Menü");
    ASSERT_TRUE(Reads("Übungsmodus"));
    EXPECT_EQ(CountOf("ÜBUNG – es wird nicht gewählt"), 0u);
    Press("Übungsmodus");
    ASSERT_TRUE(DriveEventsUntil([&] {
        const auto stops = Stops();
        return !stops.empty() && stops.front().role == QAccessible::Heading &&
               stops.front().name == "ÜBUNG – es wird nicht gewählt";
    })) << "first read: "
        << (Stops().empty() ? "nothing" : Stops().front().name);
}

// Shown, the hint is an alert, which a reader announces as it appears; it stands right under the name.
TEST_F(ScreenReaderTest, TheRefusalHintIsAnAlertRightUnderTheName) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    Press("Menü");
    ASSERT_TRUE(Reads("Kontakt hinzufügen"));
    Press("Kontakt hinzufügen");
    ASSERT_TRUE(Reads("Weiter"));
    Press("Weiter");
    ASSERT_TRUE(Reads("Name")) << Joined(Names(Stops()));
    const auto alerts = [this] {
        std::vector<std::string> found;
        for (const auto& stop : Stops())
            if (stop.role == QAccessible::AlertMessage)
                found.push_back(stop.name);
        return found;
    };
    EXPECT_TRUE(alerts().empty()) << "no hint before the name is typed";

    // A name the seeded Sonstige already have.
    TypeInto("AngehoerigenHinzufuegen/txtName", "Apotheke");
    ASSERT_TRUE(Reads("Name bereits vergeben"));
    EXPECT_EQ(alerts(), std::vector<std::string>{"Name bereits vergeben"});
    const auto names = Names(Stops());
    const auto name = std::find(names.begin(), names.end(), "Name");
    ASSERT_NE(name, names.end());
    ASSERT_NE(name + 1, names.end());
    EXPECT_EQ(*(name + 1), "Name bereits vergeben");
}

// With the view's switch on, every page of the data sheet reads in English, from its heading on: the
// view, the edit screen, an entry's add panel, its edit panel and its details. Off, German again.
TEST_F(ScreenReaderTest, TheEnglishViewReadsEveryProfilPageInEnglish) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    const auto headingIs = [this](const std::string& heading) {
        return DriveEventsUntil([&] {
            const auto stops = Stops();
            return !stops.empty() && stops.front().role == QAccessible::Heading &&
                   stops.front().name == heading;
        });
    };
    Press("Profil");
    ASSERT_TRUE(headingIs("Profil"));
    Press("English");
    ASSERT_TRUE(headingIs("Profile")) << Joined(Names(Stops()));
    EXPECT_TRUE(Reads("Blood group: not given")) << Joined(Names(Stops()));

    Press("Edit");
    ASSERT_TRUE(headingIs("Edit profile")) << Joined(Names(Stops()));
    EXPECT_TRUE(Reads("Date of birth (DD.MM.YYYY)")) << Joined(Names(Stops()));
    Press("Add illness");
    ASSERT_TRUE(headingIs("Add illness")) << Joined(Names(Stops()));
    for (const auto* caption : {"Illness", "Since", "Treatment", "Cancel"})
        EXPECT_TRUE(Reads(caption)) << caption << " among " << Joined(Names(Stops()));
    EXPECT_EQ(CountOf("Seit"), 0u) << Joined(Names(Stops()));

    TypeInto("KrankheitHinzufuegen/txtBezeichnung", "Asthma");
    ASSERT_TRUE(Reads("Add"));
    Press("Add");
    ASSERT_TRUE(headingIs("Edit profile"));
    Press("Illnesses: Asthma", QAccessible::ListItem);
    ASSERT_TRUE(headingIs("Edit illness")) << Joined(Names(Stops()));
    EXPECT_TRUE(Reads("Delete")) << Joined(Names(Stops()));
    Press("Back");
    ASSERT_TRUE(headingIs("Edit profile"));
    Press("Save");
    ASSERT_TRUE(headingIs("Profile"));
    Press("Illnesses: Asthma", QAccessible::ListItem);
    ASSERT_TRUE(headingIs("Illness")) << Joined(Names(Stops()));
    EXPECT_TRUE(Reads("Since: not given")) << Joined(Names(Stops()));
    Press("Close");

    ASSERT_TRUE(headingIs("Profile"));
    Press("English");
    ASSERT_TRUE(headingIs("Profil"));
    EXPECT_TRUE(Reads("Blutgruppe: k.A.")) << Joined(Names(Stops()));
}

} // namespace
