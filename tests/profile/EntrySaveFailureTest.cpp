// An entry the store cannot commit: the form keeps what was typed and says why, the panel stays in
// front, both lists show what is stored, and the next tap goes through.
#include "ProfilScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"

namespace {

// The disk goes in front of SQLite before the fixture opens its store.
struct OnFaultyDisk {
    FaultyDisk disk;
};

class EntrySaveFailureTest : public OnFaultyDisk, public ProfilScreenFixture {};

TEST_F(EntrySaveFailureTest, AFailedAddOrSaveKeepsTheFormAndTheStoredLists) {
    const auto& family = MedicalFamilies()[0];
    StoreEntry(family, {"Asthma"});
    Start();
    struct Case {
        std::string panel;
        std::string open; // the control on the edit screen that opens the panel
        std::string button;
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
        const auto rowsBefore = Labels(Content("ProfilBearbeiten", family));
        Tap(c.open);
        const std::string typed = c.panel == family.add ? "Gicht" : "Bronchitis";
        Type(c.panel + "/txtBezeichnung", typed);
        Type(c.panel + "/txtSeit", "2001");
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

        disk.Set(FaultyDisk::Fault::None);
        Tap(c.panel + "/" + c.button);
        EXPECT_EQ(Text(c.panel + "/txtSpeicherFehler"), "");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
        for (const auto* shown : {"Profil", "ProfilBearbeiten"})
            EXPECT_EQ(Labels(Content(shown, family)), c.rowsAfter) << shown;
    }
}

} // namespace
