// The whole screen on a store in trouble: a damaged file kept aside is mentioned on the main screen, a
// full or read-only disk still shows what is stored, and a save it cannot take keeps its panel.
#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/FaultyDisk.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/Panel.h"
#include "records/Kontakt.h"
#include "screen/MainScreen.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Each test runs the app several times on one database file by pairing Start with Stop. The file
// at path outlives a Stop, so the next Start finds what the run before left.
class StoreTroubleScreenTest : public testing::Test {
protected:
    // Covers a test that Find leaves by throwing. After a test that already called Stop it runs a
    // second time, where resetting the empty pointers does nothing.
    ~StoreTroubleScreenTest() override { Stop(); }

    // One run of the app on the store file, until Stop.
    void Start() {
        // Each step needs the one before: the store is opened on path, view is bound to that
        // store, and the screen is built on view once StorageController knows the store.
        EventController::Reset();
        store = std::make_unique<SqliteKeyValueStore>(path, platform.log);
        view = std::make_unique<Platform>(platform.Bind(*store));
        StorageController::Configure(*store, platform.dataDirectory, settings);
        screen = BuildMainScreen(*view, settings);
        screen->Start();
        screen->AfterFirstFrame();
    }
    void Stop() {
        // Tears down against the order of Start: the screen was built on view and view was bound
        // to the store, so the store must go last.
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
        view.reset();
        store.reset();
    }
    // A store as a second start finds it: terms accepted, first start done, Mama saved.
    void StoreMama() {
        Start();
        store->SetInt(StoredKeys::Nutzungsbedingungen, 1);
        const AngehoerigerKontakt mama("Mama", "0664");
        ASSERT_TRUE(StorageController::Save(&mama));
        Stop();
    }

    template <typename Widget> Widget& Find(const std::string& id) {
        auto* widget = dynamic_cast<Widget*>(screen->Find(id));
        // The cast gives null both for an unknown id and for a widget of another type. Throwing
        // turns either into a failed test that names the id, where a null reference would crash
        // the run.
        if (!widget)
            throw std::runtime_error("no widget " + id);
        return *widget;
    }

    FaultyDisk disk;
    SimPlatform platform;
    Settings settings;
    // Reads platform, so platform must stay declared above it. The disk stands first and is
    // therefore destroyed after everything that may still use the file.
    std::string path = platform.dataDirectory.Path() + "/kavelin.sqlite";
    std::unique_ptr<SqliteKeyValueStore> store;
    std::unique_ptr<Platform> view;
    std::unique_ptr<Screen> screen;
};

TEST_F(StoreTroubleScreenTest, ADamagedStoreIsMentionedOnceOnTheMainScreen) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Start opens it.
    std::ofstream(path, std::ios::binary) << "no database, only what a broken copy left";
    Start();
    auto& notice = Find<TextLabel>("Main/txtGespeicherteDatenBeschaedigt");
    EXPECT_TRUE(notice.IsActive());
    EXPECT_EQ(notice.Text(),
              "Gespeicherte Daten waren beschädigt und wurden gesichert: kavelin.sqlite.damaged");
    Stop();

    // The first run moved the damaged file aside, so this one opens a sound store and has nothing
    // to mention.
    Start();
    EXPECT_FALSE(Find<TextLabel>("Main/txtGespeicherteDatenBeschaedigt").IsActive());
}

TEST_F(StoreTroubleScreenTest, AnUnwritableStoreShowsItsEntriesAndASaveItRefusesKeepsThePanel) {
    for (const auto& [fault, reason] :
         {std::pair{FaultyDisk::Fault::Full, "Nicht gespeichert: kein Speicherplatz frei"},
          std::pair{FaultyDisk::Fault::ReadOnly, "Nicht gespeichert: Speicher schreibgeschützt"}}) {
        SCOPED_TRACE(reason);
        // Both faults run in one fixture, and the round before ended by saving Papa. Without a new
        // file the check that Papa is missing after the refused save would fail in the second
        // round.
        std::filesystem::remove(path);
        StoreMama();
        // Set between the two runs: Mama has to be written on a working disk, while opening the
        // store and reading it already happen under the fault.
        disk.Set(fault);
        Start();
        EXPECT_NE(screen->Find("Main/transformAngehoerigeContent/Mama"), nullptr);
        EXPECT_FALSE(Find<TextLabel>("Main/txtKeineAngehoerigen").IsActive());

        auto& add = Find<Panel>("AngehoerigenHinzufuegen");
        Find<Panel>("Main").Hide();
        add.Show();
        Find<TextInput>("AngehoerigenHinzufuegen/txtName").SetText("Papa");
        Find<TextInput>("AngehoerigenHinzufuegen/txtTelefonnummer").SetText("0676");
        EXPECT_TRUE(Find<Button>("AngehoerigenHinzufuegen/btnSpeichern").Click());
        EXPECT_EQ(add.State(), "Shown");
        EXPECT_EQ(Find<TextLabel>("AngehoerigenHinzufuegen/txtSpeicherFehler").Text(), reason);
        // The typed text must survive the refusal, because the second click further down saves it
        // without entering anything again.
        EXPECT_EQ(Find<TextInput>("AngehoerigenHinzufuegen/txtName").Text(), "Papa");
        EXPECT_EQ(screen->Find("Main/transformAngehoerigeContent/Papa"), nullptr);

        // Room again: the same form is saved and leads back to the list.
        disk.Set(FaultyDisk::Fault::None);
        EXPECT_TRUE(Find<Button>("AngehoerigenHinzufuegen/btnSpeichern").Click());
        EXPECT_EQ(add.State(), "Hidden");
        EXPECT_EQ(Find<TextLabel>("AngehoerigenHinzufuegen/txtSpeicherFehler").Text(), "");
        EXPECT_NE(screen->Find("Main/transformAngehoerigeContent/Papa"), nullptr);
        Stop();
    }
}

} // namespace
