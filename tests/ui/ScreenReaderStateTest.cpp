// What a screen reader is told of each stop beyond its name: whether it takes a tap, where it lies in
// the window, whether an overlay keeps the reader to itself, and what is announced as it appears.
#include "ScreenReaderFixture.h"
#include "WindowSettling.h"

#include <QRectF>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Holds what the accessibility tree reports against two other views of the same control: the item
// that draws it and the model's node behind that item. The helpers collect those views, wait for a
// page by its heading and add a relative as test data. A list of stops is a snapshot, so the tests
// wait for a name or heading first and then fetch the stops anew after each press. Each test
// begins by waiting for "Rettung 144" on the main screen, and its later steps build on the page
// the earlier ones left open.
class ScreenReaderStateTest : public ScreenReaderTest {
protected:
    // Every shown control of the model on the window: its item and whether the model lets it take a tap.
    std::vector<std::pair<QQuickItem*, bool>> ModelControls() const {
        std::vector<std::pair<QQuickItem*, bool>> controls;
        // Held in a std::function because the walk calls itself, which a plain lambda kept in an
        // auto variable cannot do by name.
        const std::function<void(QQuickItem&)> collect = [&](QQuickItem& parent) {
            for (auto* child : parent.childItems()) {
                // Skipping a hidden item skips everything below it too, so controls of pages out
                // of view never reach the list.
                if (!child->isVisible())
                    continue;
                // An item without a "node" property yields an invalid variant and so a null
                // pointer. Such an item is not listed, but its children are still searched.
                const auto* node = child->property("node").value<QObject*>();
                if (node != nullptr && node->property("kind").toString() == "Button")
                    controls.emplace_back(child, node->property("interactable").toBool());
                collect(*child);
            }
        };
        collect(*app->Window()->contentItem());
        return controls;
    }
    // Every stop's bounds in the window, as a reader exploring by touch finds them.
    void ExpectTrueBounds(const std::string& page) const {
        // Accessible rectangles are in screen coordinates, so the window is moved there as well
        // before the two are compared.
        const QRect window(app->Window()->mapToGlobal(QPoint(0, 0)), app->Window()->size());
        for (const auto& stop : Stops()) {
            // A stop scrolled out of view may rightly lie outside the window, so the checks below
            // would fail it wrongly.
            if (stop.node->state().offscreen)
                continue;
            const QRect bounds = stop.node->rect();
            EXPECT_FALSE(bounds.isEmpty()) << page << ": " << stop.name << " has no bounds";
            EXPECT_TRUE(window.contains(bounds))
                << page << ": " << stop.name << " at " << bounds.x() << "," << bounds.y() << " "
                << bounds.width() << "x" << bounds.height();
            auto* item = qobject_cast<QQuickItem*>(stop.node->object());
            // Empty bounds were already reported above, and a stop whose object is no QQuickItem
            // has no drawn rectangle to compare with.
            if (item == nullptr || bounds.isEmpty())
                continue;
            // The control's pixels: its own rectangle as the scaled canvas draws it.
            const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                     .translated(window.topLeft());
            // The bounds are whole pixels while the scaled item may end on a fraction. An item
            // drawn from 10.4 to 50.6 may be reported as 10 to 51, which the extra pixel on each
            // side allows.
            EXPECT_TRUE(drawn.adjusted(-1, -1, 1, 1).contains(QRectF(bounds)))
                << page << ": " << stop.name << " reaches beyond its control";
            // The test above only stops bounds from being too large; this one stops them from
            // being too small, by at most 2 pixels in all. It holds only for a control shown
            // whole, as one cut off by the window or by a clipping ancestor may report just its
            // visible part.
            if (window.contains(drawn.toAlignedRect()) && !IsClipped(*item)) {
                EXPECT_GE(bounds.width(), drawn.width() - 2) << page << ": " << stop.name;
                EXPECT_GE(bounds.height(), drawn.height() - 2) << page << ": " << stop.name;
            }
        }
    }
    static bool IsClipped(const QQuickItem& item) {
        // Asks only whether some ancestor clips, not whether it really cuts anything off, so a
        // control inside a scrolling list skips the size check even when it is fully shown.
        for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem())
            if (above->clip())
                return true;
        return false;
    }
    bool HeadingIs(const std::string& heading) const {
        // The stops are fetched again on every check, and an empty list counts as not there yet,
        // which also keeps front() valid.
        return DriveEventsUntil([&] {
            const auto stops = Stops();
            return !stops.empty() && stops.front().role == QAccessible::Heading &&
                   stops.front().name == heading;
        });
    }
    void AddRelative(const QString& name, const QString& number) {
        ASSERT_NO_FATAL_FAILURE(OpenTheAddForm());
        ASSERT_TRUE(HeadingIs("Angehörigen hinzufügen"));
        TypeInto("AngehoerigenHinzufuegen/txtName", name);
        TypeInto("AngehoerigenHinzufuegen/txtTelefonnummer", number);
        Press("Speichern");
        // The main screen's heading shows that the form has closed, so the next press lands on the
        // main screen and not on the form.
        ASSERT_TRUE(HeadingIs("Kavelin"));
    }
};

TEST_F(ScreenReaderStateTest, EveryControlTheModelRefusesIsReadAsDisabledAndSaysWhy) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    ASSERT_NO_FATAL_FAILURE(OpenTheAddForm());
    ASSERT_TRUE(HeadingIs("Angehörigen hinzufügen"));
    // The empty form, then a name the seeded Sonstige already have: Speichern refused both times.
    for (const auto* name : {"", "Apotheke"}) {
        TypeInto("AngehoerigenHinzufuegen/txtName", name);
        TypeInto("AngehoerigenHinzufuegen/txtTelefonnummer", "0664 1234567");
        std::size_t refused = 0;
        // Collected anew for each name, since typing changes which controls the model lets be
        // tapped.
        for (const auto& [item, interactable] : ModelControls()) {
            auto* control = QAccessible::queryAccessibleInterface(item);
            ASSERT_NE(control, nullptr) << item->objectName().toStdString();
            // The state flag is a one-bit field, cast so that it is compared as a bool.
            EXPECT_EQ(static_cast<bool>(control->state().disabled), !interactable)
                << item->objectName().toStdString() << " with the name '" << name << "'";
            if (!interactable) {
                ++refused;
                EXPECT_FALSE(control->text(QAccessible::Description).isEmpty())
                    << item->objectName().toStdString() << " says nothing of why it takes no tap";
            }
        }
        // Without a refused control the description check above would never run and the test would
        // pass without having looked at one.
        EXPECT_GE(refused, 1u) << "Speichern refused with the name '" << name << "'";
    }
}

TEST_F(ScreenReaderStateTest, EveryStopLiesInTheWindowOverItsControlOnEveryCallPage) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    // Gives the Angehörige list an entry, which the rows "Angehörige" and "Angehöriger" wait for
    // and press.
    AddRelative("Mama", "0664 1234567");
    struct Row {
        std::string page;
        std::vector<std::string> presses;
        std::string shownBy;
    };
    // The rows share one running app, so their order counts: "Notruf" presses an entry of the tab
    // that the row before it chose. The menu comes last because nothing closes it again.
    for (const auto& row : std::vector<Row>{{"Notrufe", {"Notrufe"}, "Rettung 144"},
                                            {"Notruf", {"Rettung 144"}, "Anrufen"},
                                            {"Angehörige", {"Angehörige"}, "Mama"},
                                            {"Angehöriger", {"Angehörige", "Mama"}, "Anrufen"},
                                            {"Sonstige", {"Sonstige"}, "Apotheke"},
                                            {"Sonstige details", {"Sonstige", "Apotheke"}, "Webseite öffnen"},
                                            {"Menü", {"Notrufe", "Menü"}, "Werkseinstellungen"}}) {
        for (const auto& press : row.presses) {
            ASSERT_TRUE(Reads(press)) << row.page << ": " << press << " among " << Joined(Names(Stops()));
            Press(press);
        }
        ASSERT_TRUE(Reads(row.shownBy)) << row.page << ": " << Joined(Names(Stops()));
        // Once the page has come to rest: its slide and fade end where the window shows it.
        ASSERT_TRUE(DriveEventsUntil([&] { return FirstUnsettled(*app->Window()) == nullptr; })) << row.page;
        ExpectTrueBounds(row.page);
        // These three pages replace the main screen and must be closed before the next row can
        // press a tab.
        if (row.page == "Notruf" || row.page == "Angehöriger" || row.page == "Sonstige details") {
            Press("Schließen");
            ASSERT_TRUE(HeadingIs("Kavelin")) << "back from " << row.page;
        }
    }
}

TEST_F(ScreenReaderStateTest, TheMenuAndTheTourKeepTheReaderToThemselvesEachControlReadOnce) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    const auto readOnce = [this](const std::string& overlay) {
        const auto names = Names(Stops());
        // A name read twice has a count of 2 and is reported at each of its occurrences.
        for (const auto& name : names)
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << overlay << ": " << name;
        for (const auto* beneath : {"Rettung 144", "Notrufe", "Profil"})
            EXPECT_EQ(CountOf(beneath), 0u)
                << overlay << " lets the reader reach " << beneath << ": " << Joined(names);
    };

    Press("Menü");
    ASSERT_TRUE(Reads("Kontakt hinzufügen"));
    readOnce("the menu");
    // The backdrop closes it, under a name.
    Press("Menü schließen", QAccessible::Button);
    // Both waits are needed before the tour starts: the menu must be gone and the main screen
    // readable again, or "Hilfe" might be pressed while the overlay still holds the reader.
    ASSERT_TRUE(NoLongerReads("Kontakt hinzufügen"));
    ASSERT_TRUE(Reads("Rettung 144"));

    Press("Hilfe");
    ASSERT_TRUE(NoLongerReads("Rettung 144")) << Joined(Names(Stops()));
    ASSERT_TRUE(Reads("Weiter")) << Joined(Names(Stops()));
    readOnce("the tour");
    EXPECT_EQ(CountOf("Symbol der erklärten Schaltfläche"), 0u);
    const auto stops = Stops();
    EXPECT_GE(stops.size(), 2u) << "the tour's text and its continue button: " << Joined(Names(stops));
}

TEST_F(ScreenReaderStateTest, TheListChoiceIsOneGroupOfTwoRadioButtons) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    ASSERT_NO_FATAL_FAILURE(OpenTheListChoice());
    ASSERT_TRUE(HeadingIs("Liste auswählen"));
    // Looks the buttons up afresh on each call, in reading order: index 0 is taken as "Angehörige"
    // and index 1 as "Sonstige". The size check below guards both indexes.
    const auto choices = [this] {
        std::vector<Stop> found;
        for (const auto& stop : Stops())
            if (stop.name == "Angehörige" || stop.name == "Sonstige")
                found.push_back(stop);
        return found;
    };
    ASSERT_EQ(choices().size(), 2u) << Joined(Names(Stops()));
    for (const auto& choice : choices()) {
        EXPECT_EQ(choice.role, QAccessible::RadioButton) << choice.name;
        ASSERT_NE(choice.node->parent(), nullptr);
        EXPECT_EQ(choice.node->parent()->role(), QAccessible::Grouping) << choice.name;
    }
    // Two groups with one button each would pass the loop above, so the objects behind both
    // parents are compared too.
    EXPECT_EQ(choices()[0].node->parent()->object(), choices()[1].node->parent()->object()) << "one group";
    Press("Sonstige", QAccessible::RadioButton);
    ASSERT_TRUE(DriveEventsUntil([&] { return choices()[1].node->state().checked; }));
    EXPECT_FALSE(choices()[0].node->state().checked) << "either one or the other";
}

// An undo offer comes inside an alert, which a reader's platform announces as it is shown (as it
// does the refusal's hint, an alert of its own): on the main screen and on the data sheet's edit screen.
TEST_F(ScreenReaderStateTest, TheUndoOffersAreAlerts) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Reads("Rettung 144"));
    const auto expectOfferInAlert = [this](const std::string& screen) {
        ASSERT_TRUE(Reads("Gelöscht – Rückgängig")) << screen << ": " << Joined(Names(Stops()));
        // Kept in a variable because the iterator found below points into it, and each call of
        // Stops() returns a list of its own.
        const auto stops = Stops();
        const auto offer = std::find_if(stops.begin(), stops.end(), [](const Stop& stop) {
            return stop.name == "Gelöscht – Rückgängig";
        });
        ASSERT_NE(offer, stops.end());
        EXPECT_EQ(offer->role, QAccessible::Button) << screen;
        bool inAlert = false;
        // The alert may be any ancestor, not just the direct parent. An invisible one does not
        // count, and the climb goes on past it.
        for (auto* above = offer->node->parent(); above != nullptr && !inAlert; above = above->parent())
            inAlert = above->role() == QAccessible::AlertMessage && !above->state().invisible;
        EXPECT_TRUE(inAlert) << screen << ": the undo offer appears unannounced";
    };
    AddRelative("Mama", "0664 1234567");
    Press("Angehörige");
    ASSERT_TRUE(Reads("Mama"));
    Press("Mama");
    ASSERT_TRUE(Reads("Löschen"));
    Press("Löschen");
    expectOfferInAlert("main screen");

    Press("Profil");
    ASSERT_TRUE(HeadingIs("Profil"));
    Press("Bearbeiten");
    ASSERT_TRUE(HeadingIs("Profil bearbeiten"));
    Press("Krankheit hinzufügen");
    ASSERT_TRUE(HeadingIs("Krankheit hinzufügen"));
    TypeInto("KrankheitHinzufuegen/txtBezeichnung", "Asthma");
    Press("Hinzufügen");
    ASSERT_TRUE(HeadingIs("Profil bearbeiten"));
    // The entry's name joins its list's caption and the typed text, so "Asthma" under
    // "Krankheiten" is pressed as "Krankheiten: Asthma".
    Press("Krankheiten: Asthma", QAccessible::ListItem);
    ASSERT_TRUE(HeadingIs("Krankheit bearbeiten"));
    Press("Löschen");
    // Waits until the entry's panel has given way to the edit screen, so that the offer is looked
    // for there.
    ASSERT_TRUE(HeadingIs("Profil bearbeiten"));
    expectOfferInAlert("data sheet's edit screen");
}

} // namespace
