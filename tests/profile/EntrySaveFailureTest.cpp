// A change of the data sheet or of an entry the store cannot commit: the form keeps what was typed and
// says why, the panel stays in front, both profile screens show what is stored, and the next tap goes
// through.
#include "ProfilScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"

namespace {

// The disk goes in front of SQLite before the fixture opens its store.
struct OnFaultyDisk {
    FaultyDisk disk;
};

// Bases are constructed in the order written here and destroyed in reverse, so the disk is there
// before the store opens and is still there when the store closes. Swapping the two would break
// both.
class EntrySaveFailureTest : public OnFaultyDisk, public ProfilScreenFixture {};

// Both cases run on one screen and one store, so their order matters: the add leaves Asthma and
// Gicht, and the edit then renames Asthma to Bronchitis at its place. Each case fails once on a
// full disk and then repeats the same tap on a working one.
TEST_F(EntrySaveFailureTest, AFailedAddOrSaveKeepsTheFormAndTheStoredLists) {
    const auto& family = MedicalFamilies()[0];
    StoreEntry(family, {"Asthma"});
    Start();
    struct Case {
        std::string panel;
        std::string open; // the control on the edit screen that opens the panel
        std::string button;
        // What both screens list after the second tap, including the rows that earlier cases left
        // behind.
        std::vector<std::string> rowsAfter;
    };
    const std::vector<Case> cases = {
        {family.add, "ProfilBearbeiten/btnKrankheitHinzufuegen", "btnHinzfuegen", {"Asthma", "Gicht"}},
        {family.edit,
         "ProfilBearbeiten/transformKrankheitenContent/Asthma",
         "btnSpeichern",
         {"Bronchitis", "Gicht"}},
    };
    OpenProfilBearbeiten();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        // Read from the screen, as the second case starts from the rows the first one added.
        const auto rowsBefore = Labels(Content("ProfilBearbeiten", family));
        Tap(c.open);
        const std::string typed = c.panel == family.add ? "Gicht" : "Bronchitis";
        Type(c.panel + "/txtBezeichnung", typed);
        Type(c.panel + "/txtSeit", "2001");
        // Taken after the typing and right before the fault, so a difference found later can come
        // only from the failed tap.
        const auto storedBefore = store.Entries();
        disk.Set(FaultyDisk::Fault::Full);
        Tap(c.panel + "/" + c.button);
        EXPECT_EQ(Text(c.panel + "/txtSpeicherFehler"), "Nicht gespeichert: kein Speicherplatz frei");
        EXPECT_EQ(Text(c.panel + "/txtBezeichnung"), typed);
        EXPECT_EQ(Text(c.panel + "/txtSeit"), "2001");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{c.panel});
        for (const auto* shown : {"Profil", "ProfilBearbeiten"})
            EXPECT_EQ(Labels(Content(shown, family)), rowsBefore) << shown;
        EXPECT_EQ(store.Entries(), storedBefore);

        // Nothing is typed again: the second tap has to work with the form as the failed one left
        // it.
        disk.Set(FaultyDisk::Fault::None);
        Tap(c.panel + "/" + c.button);
        EXPECT_EQ(Text(c.panel + "/txtSpeicherFehler"), "");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
        for (const auto* shown : {"Profil", "ProfilBearbeiten"})
            EXPECT_EQ(Labels(Content(shown, family)), c.rowsAfter) << shown;
    }
}

TEST_F(EntrySaveFailureTest, AFailedDeleteKeepsThePanelAndTheStoredLists) {
    const auto& family = MedicalFamilies()[0];
    StoreEntry(family, {"Asthma", "2010"});
    Start();
    OpenProfilBearbeiten();
    Tap("ProfilBearbeiten/transformKrankheitenContent/Asthma");
    const auto storedBefore = store.Entries();
    // A read-only disk gives another reason than a full one, and the message says that a delete
    // failed, not a save.
    disk.Set(FaultyDisk::Fault::ReadOnly);
    Tap(family.edit + "/btnLoeschen");
    EXPECT_EQ(Text(family.edit + "/txtSpeicherFehler"), "Nicht gelöscht: Speicher schreibgeschützt");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.edit});
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Labels(Content(shown, family)), std::vector<std::string>{"Asthma"}) << shown;
    EXPECT_EQ(store.Entries(), storedBefore);

    disk.Set(FaultyDisk::Fault::None);
    // The panel still knows its entry after the failure, so the same button deletes it without the
    // row being opened again.
    Tap(family.edit + "/btnLoeschen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_TRUE(Labels(Content(shown, family)).empty()) << shown;
}

TEST_F(EntrySaveFailureTest, AFailedSaveOfTheSheetKeepsTheEditScreenAndTheViewShowsWhatIsStored) {
    store.SetString("P_Vorname", "Anna");
    store.SetString("P_Blutgruppe", "A");
    // The starting values must be committed while the disk still works; the test stops here
    // otherwise, since each later comparison builds on them.
    ASSERT_EQ(store.Flush(), FlushResult::Committed);
    Start();
    OpenProfilBearbeiten();
    const std::vector<std::pair<FaultyDisk::Fault, std::string>> faults = {
        {FaultyDisk::Fault::Full, "Nicht gespeichert: kein Speicherplatz frei"},
        {FaultyDisk::Fault::ReadOnly, "Nicht gespeichert: Speicher schreibgeschützt"},
    };
    std::string stored = "Anna";
    for (const auto& [fault, why] : faults) {
        SCOPED_TRACE(why);
        // Appending the fault's number gives each round a name that differs from the stored one:
        // the first round extends Anna, the second extends the name the first one saved. A view
        // that showed the typed text too early would therefore be noticed.
        const std::string typed = stored + "-" + std::to_string(static_cast<int>(fault));
        Type("ProfilBearbeiten/txtVorname", typed);
        // Index 3 is the option the view shows as AB. The first round changes to it from the
        // stored A; in the second, AB is already stored and only the name differs.
        Choose("ProfilBearbeiten/txtBlutgruppe", 3);
        disk.Set(fault);
        Tap("ProfilBearbeiten/btnSpeichern");
        EXPECT_EQ(Text("ProfilBearbeiten/txtSpeicherFehler"), why);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
        EXPECT_EQ(Text("ProfilBearbeiten/txtVorname"), typed);
        EXPECT_EQ(Get<DropDown>("ProfilBearbeiten/txtBlutgruppe").Value(), 3);
        EXPECT_EQ(Text("Profil/txtVorname"), stored);

        disk.Set(FaultyDisk::Fault::None);
        // Read before the second tap: neither the failed save nor the disk's recovery may have
        // brought the typed name into the store.
        EXPECT_EQ(store.GetString("P_Vorname"), stored);
        Tap("ProfilBearbeiten/btnSpeichern");
        EXPECT_EQ(Text("ProfilBearbeiten/txtSpeicherFehler"), "");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
        EXPECT_EQ(Text("Profil/txtVorname"), typed);
        EXPECT_EQ(Text("Profil/txtBlutgruppe"), "AB");
        stored = typed;
        // The save led to the view, so the edit screen is opened again for the next round.
        Tap("Profil/btnBearbeiten");
    }
}

} // namespace
