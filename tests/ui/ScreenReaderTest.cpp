// The reader's way through the pages: reading order, headings, tabs, the practice mode, the hint and
// the English view.
#include "ScreenReaderFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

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
    ASSERT_NO_FATAL_FAILURE(OpenTheAddForm());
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
