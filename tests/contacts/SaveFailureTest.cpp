// A save the store cannot commit: the form keeps what was typed and says why under the save button,
// the Panel stays in front, the list shows what is stored, and the next save tries again.
#include "ContactScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"
#include "records/Kontakt.h"
#include "storage/BuiltInRegionen.h"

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

// A delete or a region choice the disk does not take says so where it was asked for: the details or
// the region selection stay in front with the reason, and nothing changed.
TEST_F(SaveFailureTest, AFailedDeleteOrRegionChoiceStaysAndSaysWhy) {
    StorageController::CreateRegionen(BuiltInRegionen);
    StorageController::SetRegion("5");
    Start();
    const std::vector<std::pair<FaultyDisk::Fault, std::string>> faults = {
        {FaultyDisk::Fault::Full, "kein Speicherplatz frei"},
        {FaultyDisk::Fault::ReadOnly, "Speicher schreibgeschützt"},
    };
    const struct {
        std::string list;
        std::string name;
        std::string details;
    } entries[] = {{AngehoerigeList, "Papa", "AngehoerigerDetails"},
                   {SonstigeList, "Taxi", "SonstigeDetails"}};
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(reason);
        const auto storedBefore = store.Entries();
        disk.Set(fault);
        for (const auto& [list, name, details] : entries) {
            OpenEntry(list, name);
            Tap(details + "/btnLoeschen");
            EXPECT_EQ(Text(details + "/txtSpeicherFehler"), "Nicht gelöscht: " + reason);
            EXPECT_EQ(ShownPanels(), std::vector<std::string>{details});
            EXPECT_FALSE(IsActive("Main/btnRueckgaengig"));
            Tap(details + "/btnSchliessen");
            EXPECT_EQ(Labels(list), std::vector<std::string>{name});
        }
        Tap("Main/btnMenu");
        Tap("Main/btnRegionAuswaehlen");
        Choose("RegionAuswaehlen/dropDownRegionen", 3);
        Tap("RegionAuswaehlen/btnSpeichern");
        EXPECT_EQ(Text("RegionAuswaehlen/txtSpeicherFehler"), "Nicht gespeichert: " + reason);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"RegionAuswaehlen"});
        EXPECT_EQ(store.Entries(), storedBefore);
        PressBack();
        disk.Set(FaultyDisk::Fault::None);
    }
    // The reason goes with the next record shown, and the delete then goes through.
    OpenEntry(AngehoerigeList, "Papa");
    EXPECT_EQ(Text("AngehoerigerDetails/txtSpeicherFehler"), "");
    Tap("AngehoerigerDetails/btnLoeschen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_TRUE(IsActive("Main/txtKeineAngehoerigen"));
    Tap("Main/btnMenu");
    Tap("Main/btnRegionAuswaehlen");
    EXPECT_EQ(Text("RegionAuswaehlen/txtSpeicherFehler"), "");
}

} // namespace
