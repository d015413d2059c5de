// A save the store cannot commit: the form keeps what was typed and says why under the save button,
// the list shows what is stored, and the next save tries again.
#include "ContactScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"

namespace {

// The contact screens on a store whose disk a test can make full or read-only.
class SaveFailureTest : public ContactScreenTest {
protected:
    SaveFailureTest() {
        StorageController::Configure(faultyStore, platform.dataDirectory, settings);
        const AngehoerigerKontakt papa("Papa", "1");
        const SonstigerKontakt taxi("Taxi", "2", "");
        EXPECT_TRUE(StorageController::Save(&papa));
        EXPECT_TRUE(StorageController::Save(&taxi));
        BuildListsFromStore();
        TextLabel papaLabel{"txtName", "Papa"};
        TextLabel taxiLabel{"txtName", "Taxi"};
        angehoerigenBearbeiten.AngehoerigenBearbeitenClicked(papaLabel);
        sonstigenBearbeiten.SonstigenBearbeitenClicked(taxiLabel);
    }

    FaultyDisk disk;
    SqliteKeyValueStore faultyStore{platform.dataDirectory.Path() + "/faulty.sqlite", platform.log};
};

struct FormCase {
    const char* title;
    ContactForm* form;
    const Node* content;
    std::string typedName;
    std::vector<std::string> labelsAfter;
};

TEST_F(SaveFailureTest, AFailedSaveKeepsTheFormSaysWhyAndTheNextSaveGoesThrough) {
    const std::vector<FormCase> cases = {
        {"add Angehöriger", &angehoerigeAdd, &angehoerigeContent, "Mama", {"Papa", "Mama"}},
        {"edit Angehöriger", &angehoerigeEdit, &angehoerigeContent, "Vater", {"Vater", "Mama"}},
        {"add Sonstiger", &sonstigeAdd, &sonstigeContent, "Arzt", {"Taxi", "Arzt"}},
        {"edit Sonstiger", &sonstigeEdit, &sonstigeContent, "Funktaxi", {"Funktaxi", "Arzt"}},
    };
    const std::vector<std::pair<FaultyDisk::Fault, std::string_view>> faults = {
        {FaultyDisk::Fault::Full, "Nicht gespeichert: kein Speicherplatz frei"},
        {FaultyDisk::Fault::ReadOnly, "Nicht gespeichert: Speicher schreibgeschützt"},
    };
    for (const auto& [title, formPointer, contentPointer, typedName, labelsAfter] : cases) {
        SCOPED_TRACE(title);
        auto& form = *formPointer;
        const auto& content = *contentPointer;
        const auto labelsBefore = Labels(content);
        const auto storedBefore = faultyStore.Entries();
        form.Type(typedName, "0664", "");
        for (const auto& [fault, reason] : faults) {
            disk.Set(fault);
            EXPECT_TRUE(form.IsSaveEnabled());
            form.btnSpeichern.Click();
            EXPECT_EQ(form.txtSpeicherFehler.Text(), reason);
            EXPECT_EQ(form.txtName.Text(), typedName);
            EXPECT_EQ(form.txtTelefonnummer.Text(), "0664");
            EXPECT_EQ(Labels(content), labelsBefore);
            EXPECT_EQ(faultyStore.Entries(), storedBefore);
        }
        disk.Set(FaultyDisk::Fault::None);
        form.btnSpeichern.Click();
        EXPECT_EQ(form.txtSpeicherFehler.Text(), "");
        EXPECT_EQ(Labels(content), labelsAfter);
    }
}

TEST_F(SaveFailureTest, AnEntryTheStoreCouldNotDeleteStaysInTheList) {
    disk.Set(FaultyDisk::Fault::Full);
    angehoerigeDetails.EventController_ShowAngehehoerigeDetails(AngehoerigerKontakt("Papa", "1"));
    angehoerigeDetails.Loeschen();
    EXPECT_EQ(Labels(angehoerigeContent), (std::vector<std::string>{"Papa"}));
    EXPECT_EQ(faultyStore.GetString("A_Keys"), "Papa");

    disk.Set(FaultyDisk::Fault::None);
    angehoerigeDetails.Loeschen();
    EXPECT_TRUE(Labels(angehoerigeContent).empty());
    EXPECT_TRUE(txtKeineAngehoerigen.IsActive());
}

} // namespace
