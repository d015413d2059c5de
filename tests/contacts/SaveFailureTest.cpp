// A save the store cannot commit: the form keeps what was typed and says why under the save button,
// the Panel stays in front, the list shows what is stored, and the next save tries again.
#include "ContactScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"
#include "records/Kontakt.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The disk goes in front of SQLite before the fixture opens its store.
struct OnFaultyDisk {
    FaultyDisk disk;
};

class SaveFailureTest : public OnFaultyDisk, public ContactScreenTest {
protected:
    SaveFailureTest() {
        const AngehoerigerKontakt papa("Papa", "1");
        const SonstigerKontakt taxi("Taxi", "2", "");
        EXPECT_TRUE(StorageController::Save(&papa));
        EXPECT_TRUE(StorageController::Save(&taxi));
        Start();
    }
};

struct FormCase {
    const char* title;
    // The form's Panel, and how the user opens it from the main screen.
    std::string panel;
    std::function<void()> open;
    std::string list;
    std::string typedName;
    std::vector<std::string> labelsAfter;
};

TEST_F(SaveFailureTest, AFailedSaveKeepsTheFormSaysWhyAndTheNextSaveGoesThrough) {
    const auto openEditor = [this](const std::string& list, const std::string& name,
                                   const std::string& details) {
        OpenEntry(list, name);
        Tap(details + "/btnBearbeiten");
    };
    const std::vector<FormCase> cases = {
        {"add Angehöriger",
         "AngehoerigenHinzufuegen",
         [this] { OpenHinzufuegen(false); },
         AngehoerigeList,
         "Mama",
         {"Papa", "Mama"}},
        {"edit Angehöriger",
         "AngehoerigenBearbeiten",
         [&] { openEditor(AngehoerigeList, "Papa", "AngehoerigerDetails"); },
         AngehoerigeList,
         "Vater",
         {"Vater", "Mama"}},
        {"add Sonstiger",
         "SonstigenHinzufuegen",
         [this] { OpenHinzufuegen(true); },
         SonstigeList,
         "Arzt",
         {"Taxi", "Arzt"}},
        {"edit Sonstiger",
         "SonstigenBearbeiten",
         [&] { openEditor(SonstigeList, "Taxi", "SonstigeDetails"); },
         SonstigeList,
         "Funktaxi",
         {"Funktaxi", "Arzt"}},
    };
    const std::vector<std::pair<FaultyDisk::Fault, std::string>> faults = {
        {FaultyDisk::Fault::Full, "Nicht gespeichert: kein Speicherplatz frei"},
        {FaultyDisk::Fault::ReadOnly, "Nicht gespeichert: Speicher schreibgeschützt"},
    };
    for (const auto& [title, panel, open, list, typedName, labelsAfter] : cases) {
        SCOPED_TRACE(title);
        const auto labelsBefore = Labels(list);
        const auto storedBefore = store.Entries();
        open();
        Fill(panel, typedName, "0664");
        for (const auto& [fault, reason] : faults) {
            disk.Set(fault);
            ASSERT_TRUE(IsSaveEnabled(panel));
            Tap(panel + "/btnSpeichern");
            EXPECT_EQ(Text(panel + "/txtSpeicherFehler"), reason);
            EXPECT_EQ(Text(panel + "/txtName"), typedName);
            EXPECT_EQ(Text(panel + "/txtTelefonnummer"), "0664");
            EXPECT_EQ(ShownPanels(), std::vector<std::string>{panel});
            EXPECT_EQ(Labels(list), labelsBefore);
            EXPECT_EQ(store.Entries(), storedBefore);
        }
        disk.Set(FaultyDisk::Fault::None);
        Tap(panel + "/btnSpeichern");
        EXPECT_EQ(Text(panel + "/txtSpeicherFehler"), "");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
        EXPECT_EQ(Labels(list), labelsAfter);
    }
}

TEST_F(SaveFailureTest, AnEntryTheStoreCouldNotDeleteStaysInTheList) {
    disk.Set(FaultyDisk::Fault::Full);
    OpenEntry(AngehoerigeList, "Papa");
    Tap("AngehoerigerDetails/btnLoeschen");
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Papa"});
    EXPECT_EQ(store.GetString("A_Keys"), "Papa");

    disk.Set(FaultyDisk::Fault::None);
    OpenEntry(AngehoerigeList, "Papa");
    Tap("AngehoerigerDetails/btnLoeschen");
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_TRUE(IsActive("Main/txtKeineAngehoerigen"));
}

} // namespace
