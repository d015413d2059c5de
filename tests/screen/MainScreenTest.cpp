/*
 * Builds the real main screen on a simulated platform, with a SQLite store in that platform's data
 * directory, and checks it from outside: widget ids and layout, what the start fills in and when,
 * and where taps and the back key lead. Widgets are looked up by ids of the form Panel/widget, and
 * a tap or back press runs one frame so that its effect can be read at once. What a test saves
 * through StorageController before a start is what the new screen shows, as both start helpers
 * keep the store. The controllers are static and outlast a screen, so they are reset around it.
 */
#include "screen/MainScreen.h"

#include "ads/ScreenTable.h"
#include "events/EventController.h"
#include "layout/LayoutController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/Panel.h"
#include "records/Kontakt.h"
#include "screen/ErsteHilfeText.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class MainScreenTest : public testing::Test {
protected:
    // The members are complete before this body runs, so the store and the bound platform can be
    // handed out here. The screen is built but not started, which is enough for the tests of ids,
    // layout and first aid labels.
    MainScreenTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);
        screen = BuildMainScreen(view, settings);
    }
    // The screen goes first, while the controllers are still configured and the members it was
    // built on still exist. The resets then keep this test's events and storage from reaching the
    // next one.
    ~MainScreenTest() override {
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    // A new screen on the same store, started offline with the terms accepted, up to its first frame.
    void StartToFirstFrame() {
        // Without this line the assignment below would build the new screen while the old one
        // still exists, and destroy the old one only after the events were reset.
        screen.reset();
        EventController::Reset();
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        platform.reachability.Set(Reachability::NotReachable);
        screen = BuildMainScreen(view, settings);
        screen->Start();
        // Ends before AfterFirstFrame on purpose of its callers: a test can look at the screen
        // between the first frame and the work that follows it.
        RunFrame();
    }
    // StartToFirstFrame, and what follows that frame.
    void StartAfresh() {
        StartToFirstFrame();
        screen->AfterFirstFrame();
    }
    std::vector<std::string> EntryNames(const std::string& contentId) const {
        std::vector<std::string> names;
        const auto* content = screen->Find(contentId);
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            names.push_back(content->ChildAt(i)->Name());
        return names;
    }
    void RunFrame() {
        // The tick comes before the input's frame ends, so a back press made just before the call
        // belongs to the frame that this tick handles.
        screen->Tick();
        platform.input.EndFrame();
    }
    // A missing button fails the test with its id, but the ASSERT only leaves this helper; the
    // test body goes on with its next line.
    void Tap(const std::string& id) {
        auto* button = dynamic_cast<Button*>(screen->Find(id));
        ASSERT_NE(button, nullptr) << id;
        button->Click();
        RunFrame();
    }
    void PressBack() {
        platform.input.PressBack();
        RunFrame();
    }
    // The Panels of the register that are in front.
    std::vector<std::string_view> ShownPanels() const {
        // The result follows the order of ScreenTable, not the order in which panels were opened.
        // The state is matched by its beginning, so a longer state that starts with "Shown" counts
        // too.
        std::vector<std::string_view> shown;
        for (const auto& row : ScreenTable)
            if (const auto* panel = dynamic_cast<Panel*>(screen->Find(row.panelName));
                panel != nullptr && panel->State().starts_with("Shown"))
                shown.push_back(row.panelName);
        return shown;
    }

    // The order of these members matters: the store opens its file in the platform's directory and
    // writes to its log, and the view binds both. Destruction runs in reverse, so the screen goes
    // before what it was built on.
    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Settings settings;
    Platform view = platform.Bind(store);
    std::unique_ptr<Screen> screen;
};

TEST_F(MainScreenTest, EveryWidgetHasItsOwnIdAndTheRegisterHasEveryPanel) {
    std::set<std::string> ids;
    // insert reports false in second when the id is already in the set, so the message names the
    // id that occurs twice.
    for (const auto* widget : screen->Widgets())
        EXPECT_TRUE(ids.insert(widget->Id()).second) << "two widgets share the id " << widget->Id();
    // The register's Panels are the first children of the root, in the order of their screen numbers.
    ASSERT_GE(screen->Root().ChildCount(), ScreenTable.size());
    for (const auto& row : ScreenTable) {
        // The screen number is used directly as the child index; the size check above has to come
        // first, as it is fatal and ends the test before a short list is indexed.
        const Node* panel = screen->Root().ChildAt(static_cast<std::size_t>(ToInt(row.number)));
        EXPECT_NE(dynamic_cast<const Panel*>(panel), nullptr) << row.panelName;
        EXPECT_EQ(panel->Id(), row.panelName);
    }
    EXPECT_NE(screen->Find("Main/transformAngehoerigeContent"), nullptr);
    EXPECT_NE(screen->Find("SonstigenHinzufuegen/dropDownVorlage"), nullptr);
    EXPECT_EQ(screen->AliasesOf(*screen->Find("SonstigeDetails/btnWeb")),
              std::vector<std::string>{"tranformBtnWebSonstige"});
}

// A rectangle that an area makes on another Panel than its row names would be made a second time.
TEST_F(MainScreenTest, EachLayoutRectangleIsOneWidgetOnThePanelOfItsScreen) {
    using Rule = LayoutController::RectangleRow::Rule;
    const auto widgets = screen->Widgets();
    for (const auto& row : LayoutController::Rectangles()) {
        SCOPED_TRACE(row.name);
        // Canvas rows are left out before row.screen is dereferenced.
        if (row.rule == Rule::Canvas)
            continue;
        const std::string panel(ScreenRowOf(*row.screen).panelName);
        // Such a rectangle has no widget of its own name: the button stands under row.button, and
        // the rectangle's name has to be its one alias.
        if (row.rule == Rule::DetailsButton) {
            const Node* button = screen->Find(panel + "/" + std::string(row.button));
            ASSERT_NE(dynamic_cast<const Button*>(button), nullptr);
            EXPECT_EQ(screen->AliasesOf(*button), std::vector<std::string>{std::string(row.name)});
            continue;
        }
        // The count runs over the widgets of all panels, the lookup below only over the row's own
        // panel. Together they show that the single widget is on the right panel.
        EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(),
                                [&row](const Node* widget) { return widget->Name() == row.name; }),
                  1);
        EXPECT_NE(screen->Find(panel + "/" + std::string(row.name)), nullptr);
    }
}

TEST_F(MainScreenTest, TheFirstAidStepsAreLabelsInTheScrollViewOfTheFirstAidPanel) {
    const Node* scrollView = screen->Find("ErsteHilfe/transformPnlSvErsteHilfe");
    ASSERT_NE(scrollView, nullptr);
    // Each step's title and text, and the call button of the step that says to call.
    ASSERT_EQ(scrollView->ChildCount(), 2 * ErsteHilfeSchritte.size() + 1);
    for (std::size_t step = 1; step <= ErsteHilfeSchritte.size(); ++step) {
        // Steps count from 1: step 4 gives ErsteHilfe/txtSchritt4Titel and
        // ErsteHilfe/txtSchritt4Text, and its title has to begin with "4. ".
        const std::string id = "ErsteHilfe/txtSchritt" + std::to_string(step);
        const auto* titel = dynamic_cast<const TextLabel*>(screen->Find(id + "Titel"));
        const auto* text = dynamic_cast<const TextLabel*>(screen->Find(id + "Text"));
        ASSERT_NE(titel, nullptr) << id;
        ASSERT_NE(text, nullptr) << id;
        EXPECT_EQ(titel->Parent(), scrollView);
        EXPECT_EQ(text->Parent(), scrollView);
        EXPECT_TRUE(titel->Text().starts_with(std::to_string(step) + ". ")) << titel->Text();
        EXPECT_FALSE(text->Text().empty()) << id;
    }
}

// The start shows the Notrufe: the user's lists and data sheet wait for its first frame, so however long
// they are, that frame comes as soon; then each entry is made once, however often the window says so.
TEST_F(MainScreenTest, TheListsTheFirstFrameDoesNotShowAreMadeAfterIt) {
    StorageController::SetupFirstStartIfNeccessary();
    for (const char* name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt angehoeriger(name, "0664 123");
        ASSERT_TRUE(StorageController::Save(&angehoeriger));
    }
    ASSERT_TRUE(StorageController::SaveMedikament({"Aspirin", "gegen Schmerzen", "täglich"}));
    StartToFirstFrame();
    const auto sonstigeBefore = EntryNames("Main/transformSonstigeContent");
    const auto medikamenteBefore = EntryNames("Profil/transformMedikamenteContent");
    EXPECT_EQ(EntryNames("Main/transformAngehoerigeContent"), std::vector<std::string>{});
    EXPECT_EQ(EntryNames("Main/transformNotrufeContent").size(), 5U);

    screen->AfterFirstFrame();
    // The second call must add nothing: the exact list of Mama and Papa and the single Aspirin
    // below would show a doubled entry.
    screen->AfterFirstFrame();
    EXPECT_EQ(EntryNames("Main/transformAngehoerigeContent"), (std::vector<std::string>{"Mama", "Papa"}));
    const auto sonstige = EntryNames("Main/transformSonstigeContent");
    const auto medikamente = EntryNames("Profil/transformMedikamenteContent");
    EXPECT_TRUE(sonstigeBefore.empty());
    EXPECT_EQ(sonstige.size(), StorageController::LoadSonstige()->size());
    // The list is compared with its earlier content instead of an empty one, so it may hold
    // something at the first frame already; only Aspirin is counted.
    EXPECT_NE(medikamente, medikamenteBefore);
    EXPECT_EQ(std::ranges::count(medikamente, "Aspirin"), 1) << testing::PrintToString(medikamente);
}

TEST_F(MainScreenTest, TheCallStepOfFirstAidCallsTheRescueServiceInOneTap) {
    StartAfresh();
    Tap("Main/btnErsteHilfe");
    ASSERT_TRUE(screen->Find("ErsteHilfe/txtSchritt4Titel") != nullptr);
    EXPECT_TRUE(dynamic_cast<TextLabel*>(screen->Find("ErsteHilfe/txtSchritt4Titel"))->Text().find("144") !=
                std::string::npos);
    Tap("ErsteHilfe/btnRettungAnrufen");
    EXPECT_EQ(platform.urlOpener.OpenedUrls(), std::vector<std::string>{"tel://144"});
}

// Each control brings its Panel to the front and reports it, so the back key steps back from there.
TEST_F(MainScreenTest, ControlsOpenTheirPanelAndTheBackKeyStepsBackFromIt) {
    // The taps are made in order; shown is the one panel in front after the last of them, and
    // afterBack the one after a single back press.
    struct Row {
        std::vector<std::string> taps;
        std::string_view shown;
        std::string_view afterBack;
    };
    // Entries of the menu are tapped here without opening it first. Two taps through
    // btnHinzufuegen and btnWeiter reach AngehoerigenHinzufuegen, and back leads to
    // ListeAuswaehlen, one step and not straight to Main.
    const std::vector<Row> rows = {
        {{"Main/btnEuronotruf"}, "NotrufeDetails", "Main"},
        {{"Main/btnRettung", "NotrufeDetails/btnSchliessen"}, "Main", "Main"},
        {{"Main/btnErsteHilfe"}, "ErsteHilfe", "Main"},
        {{"Main/btnHinzufuegen"}, "ListeAuswaehlen", "Main"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnAbbrechen"}, "Main", "Main"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnWeiter"}, "AngehoerigenHinzufuegen", "ListeAuswaehlen"},
        {{"Main/btnHinzufuegen", "ListeAuswaehlen/btnWeiter", "AngehoerigenHinzufuegen/btnAbbrechen"},
         "ListeAuswaehlen",
         "Main"},
        {{"Main/btnWerkseinstellungen"}, "Werkseinstellungen", "Main"},
        {{"Main/btnRegionAuswaehlen"}, "RegionAuswaehlen", "Main"},
        {{"Main/btnRegionAuswaehlen", "RegionAuswaehlen/btnSpeichern"}, "Main", "Main"},
        {{"Main/btnUeber"}, "Ueber", "Main"},
        {{"Main/btnProfil"}, "Profil", "Main"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.taps.back());
        // A new screen for each row keeps the panels opened by one row out of the next. The
        // platform stays the same, so its background count adds up over the rows.
        StartAfresh();
        for (const auto& id : row.taps)
            Tap(id);
        EXPECT_EQ(ShownPanels(), std::vector<std::string_view>{row.shown});
        PressBack();
        EXPECT_EQ(ShownPanels(), std::vector<std::string_view>{row.afterBack});
    }
    // Only the back key on the main screen moves the app to the background.
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 3);
}

} // namespace
