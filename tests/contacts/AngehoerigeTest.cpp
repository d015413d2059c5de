#include "ContactScreenFixture.h"

namespace {

using AngehoerigeTest = ContactScreenTest;

TEST_F(AngehoerigeTest, SavingAppendsTheEntryStoresTheRecordAndEmptiesTheForm) {
    const AngehoerigerKontakt papa("Papa", "0676 7654321");
    ASSERT_TRUE(StorageController::Save(&papa));
    BuildListsFromStore();
    EXPECT_FALSE(angehoerigeAdd.IsSaveEnabled());

    angehoerigeAdd.Type("Mama", "0664 1234567");
    EXPECT_TRUE(angehoerigeAdd.IsSaveEnabled());
    angehoerigeAdd.btnSpeichern.Click();

    EXPECT_EQ(Labels(angehoerigeContent), (std::vector<std::string>{"Papa", "Mama"}));
    EXPECT_EQ(ObjectNames(angehoerigeContent), (std::vector<std::string>{"Papa", "Mama"}));
    EXPECT_EQ(ListEntryImage(Entry(angehoerigeContent, 1))->GetPicture(), spriteAngehoeriger);
    EXPECT_EQ(Entry(angehoerigeContent, 1).Rect().scale, (Vector3{1, 1, 1}));
    EXPECT_FALSE(txtKeineAngehoerigen.IsActive());
    EXPECT_EQ(store.GetString("A_Keys"), "Papa,Mama");
    EXPECT_EQ(store.GetString("Mama"), "Mama;0664 1234567");
    EXPECT_EQ(angehoerigeAdd.txtName.Text(), "");
    EXPECT_EQ(angehoerigeAdd.txtTelefonnummer.Text(), "");
    EXPECT_FALSE(angehoerigeAdd.IsSaveEnabled());
}

TEST_F(AngehoerigeTest, BuildingFromTheStoreKeepsItsOrderAndWritesNothing) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    const auto before = store.Entries();
    BuildListsFromStore();
    EXPECT_EQ(Labels(angehoerigeContent), (std::vector<std::string>{"Mama", "Papa"}));
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(txtKeineAngehoerigen.IsActive());
}

TEST_F(AngehoerigeTest, PressingAnEntryOpensItsDetailsWhichCallTheShownNumber) {
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    ASSERT_TRUE(StorageController::Save(&mama));
    BuildListsFromStore();

    Entry(angehoerigeContent, 0).Click();

    EXPECT_EQ(main.State(), "Hidden");
    EXPECT_EQ(angehoerigerDetails.State(), "Shown");
    EXPECT_EQ(adController.state, 6);
    EXPECT_EQ(angehoerigerName.Text(), "Mama");
    EXPECT_EQ(angehoerigerTelefonnummer.Text(), "0664 1234567");
    angehoerigeDetails.Anrufen();
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"tel://0664 1234567"});
}

TEST_F(AngehoerigeTest, DeletingShowsTheEmptyLabelOnlyWhenTheLastOneGoes) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    BuildListsFromStore();

    Entry(angehoerigeContent, 0).Click();
    angehoerigeDetails.Loeschen();
    EXPECT_EQ(Labels(angehoerigeContent), std::vector<std::string>{"Papa"});
    EXPECT_FALSE(txtKeineAngehoerigen.IsActive());

    Entry(angehoerigeContent, 0).Click();
    angehoerigeDetails.Loeschen();
    EXPECT_TRUE(Labels(angehoerigeContent).empty());
    EXPECT_TRUE(txtKeineAngehoerigen.IsActive());
    EXPECT_FALSE(StorageController::LoadAngehoerige());
}

TEST_F(AngehoerigeTest, RenamingChangesOnlyThatEntryAndTheOthersStillOpenTheirRecords) {
    for (const auto& name : {"Mama", "Papa", "Oma"}) {
        const AngehoerigerKontakt kontakt(name, std::string("Nummer ") + name);
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    BuildListsFromStore();

    Entry(angehoerigeContent, 1).Click();
    angehoerigenBearbeiten.AngehoerigenBearbeitenClicked(angehoerigerName);
    EXPECT_EQ(angehoerigeEdit.txtTelefonnummer.Text(), "Nummer Papa");
    EXPECT_TRUE(angehoerigeEdit.IsSaveEnabled());
    angehoerigeEdit.txtName.SetText("Vater");
    angehoerigeEdit.btnSpeichern.Click();

    EXPECT_EQ(Labels(angehoerigeContent), (std::vector<std::string>{"Mama", "Vater", "Oma"}));
    EXPECT_EQ(ObjectNames(angehoerigeContent), (std::vector<std::string>{"Mama", "Vater", "Oma"}));
    EXPECT_EQ(store.GetString("A_Keys"), "Mama,Vater,Oma");
    Entry(angehoerigeContent, 0).Click();
    EXPECT_EQ(angehoerigerName.Text(), "Mama");
    Entry(angehoerigeContent, 1).Click();
    EXPECT_EQ(angehoerigerTelefonnummer.Text(), "Nummer Papa");
}

TEST_F(AngehoerigeTest, SaveButtonsNeedBothInputsAndBlanksCount) {
    struct Row {
        std::string name;
        std::string telefonnummer;
        bool enabled;
    };
    const std::vector<Row> rows = {
        {"Mama", "0664", true}, {"", "", false}, {"Mama", "", false}, {"", "0664", false}, {" ", " ", true}};
    for (auto* form : {&angehoerigeAdd, &angehoerigeEdit}) {
        for (const auto& row : rows) {
            form->Type(row.name, row.telefonnummer);
            EXPECT_EQ(form->IsSaveEnabled(), row.enabled)
                << "'" << row.name << "' '" << row.telefonnummer << "'";
            EXPECT_EQ(form->txtHinweis.Text(), "");
        }
    }
}

TEST_F(AngehoerigeTest, ANameTheStoreWouldRefuseKeepsTheSaveButtonDimmedWithAHint) {
    StorageController::CreateAndSaveSonstige();
    struct Row {
        std::string name;
        std::string telefonnummer;
        std::string hint;
    };
    const std::vector<Row> rows = {
        {"Apotheke", "1", "Name bereits vergeben"}, // a Sonstiger's name: one key space for all
        {"Region", "1", "Name bereits vergeben"},   // a fixed key, though not stored yet
        {"P_Vorname", "1", "Name bereits vergeben"},
        {"Mama,Papa", "1", "Bitte ohne , und ;"},
        {"Mama;", "1", "Bitte ohne , und ;"},
        {"Mama", "0664;1", "Bitte ohne , und ;"},
        {"Mama, Papa", "", "Bitte ohne , und ;"}, // said even before the form is complete
        {"apotheke", "1", ""},
    };
    for (const auto& row : rows) {
        angehoerigeAdd.Type(row.name, row.telefonnummer);
        EXPECT_EQ(angehoerigeAdd.txtHinweis.Text(), row.hint) << row.name;
        EXPECT_EQ(angehoerigeAdd.IsSaveEnabled(), row.hint.empty() && !row.telefonnummer.empty()) << row.name;
    }
}

TEST_F(AngehoerigeTest, ARefusedSaveLeavesNoEntryAndKeepsWhatWasTyped) {
    angehoerigeAdd.Type("Oma", "0664 1");
    // Stored elsewhere after the form was filled: the button is still enabled.
    const AngehoerigerKontakt oma("Oma", "0732 2");
    ASSERT_TRUE(StorageController::Save(&oma));
    const auto before = store.Entries();

    angehoerigenHinzufuegen.BtnSpeichernClicked();
    angehoerigenHinzufuegen.AddNewAngehoeriger(AngehoerigerKontakt("Oma", "0664 1"), false);

    EXPECT_TRUE(Labels(angehoerigeContent).empty());
    EXPECT_TRUE(txtKeineAngehoerigen.IsActive());
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(angehoerigeAdd.txtName.Text(), "Oma");
    EXPECT_EQ(angehoerigeAdd.txtTelefonnummer.Text(), "0664 1");
    EXPECT_EQ(angehoerigeAdd.txtHinweis.Text(), "Name bereits vergeben");
    EXPECT_FALSE(angehoerigeAdd.IsSaveEnabled());
}

TEST_F(AngehoerigeTest, TheEditPanelMayKeepItsOwnNameButNotTakeAnother) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    BuildListsFromStore();
    Entry(angehoerigeContent, 1).Click();
    angehoerigenBearbeiten.AngehoerigenBearbeitenClicked(angehoerigerName);

    angehoerigeEdit.txtName.SetText("Mama");
    EXPECT_EQ(angehoerigeEdit.txtHinweis.Text(), "Name bereits vergeben");
    EXPECT_FALSE(angehoerigeEdit.IsSaveEnabled());
    angehoerigenBearbeiten.SpeichernClicked();
    EXPECT_EQ(Labels(angehoerigeContent), (std::vector<std::string>{"Mama", "Papa"}));

    angehoerigeEdit.Type("Papa", "2");
    EXPECT_EQ(angehoerigeEdit.txtHinweis.Text(), "");
    angehoerigeEdit.btnSpeichern.Click();
    EXPECT_EQ(store.GetString("Papa"), "Papa;2");
    EXPECT_EQ(store.GetString("Mama"), "Mama;1");
}

TEST_F(AngehoerigeTest, AnEditWithoutAStoredRecordKeepsTheOneBeforeAndChangesNothingElse) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    BuildListsFromStore();
    const auto before = store.Entries();

    // Nothing edited yet: the save has no record to replace.
    angehoerigeEdit.Type("Neu", "2");
    angehoerigeEdit.btnSpeichern.Click();
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(angehoerigeContent), std::vector<std::string>{"Mama"});

    TextLabel mamaLabel{"txtName", "Mama"};
    angehoerigenBearbeiten.AngehoerigenBearbeitenClicked(mamaLabel);
    TextLabel unknown{"txtName", "Unbekannt"};
    angehoerigenBearbeiten.AngehoerigenBearbeitenClicked(unknown);
    EXPECT_EQ(angehoerigeEdit.txtName.Text(), "Mama");
    angehoerigeEdit.txtName.SetText("Mutter");
    angehoerigeEdit.btnSpeichern.Click();
    EXPECT_EQ(Labels(angehoerigeContent), std::vector<std::string>{"Mutter"});
    EXPECT_EQ(store.GetString("A_Keys"), "Mutter");
}

TEST_F(AngehoerigeTest, TheChooseListPanelOpensTheAddPanelOfTheToggledList) {
    listAuswaehlen.BtnWeiterClicked();
    EXPECT_EQ(angehoerigenHinzufuegenPanel.State(), "Shown");
    EXPECT_EQ(adController.state, 4);
    angehoerigenHinzufuegenPanel.Hide();

    togBtnAngehoerige.SetIsOn(false);
    togBtnSonstige.SetIsOn(false);
    listAuswaehlen.BtnWeiterClicked();
    EXPECT_EQ(sonstigenHinzufuegenPanel.State(), "Shown");
    EXPECT_EQ(angehoerigenHinzufuegenPanel.State(), "Hidden");
    EXPECT_EQ(adController.state, 7);
}

} // namespace
