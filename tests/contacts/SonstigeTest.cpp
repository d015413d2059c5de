#include "ContactScreenFixture.h"

namespace {

using SonstigeTest = ContactScreenTest;

TEST_F(SonstigeTest, TheDefaultsAreBuiltInOrderWithTheirPicturesWithoutWriting) {
    StorageController::CreateAndSaveSonstige();
    const SonstigerKontakt eigener("apotheke", "1", "");
    ASSERT_TRUE(StorageController::Save(&eigener));
    const auto before = store.Entries();
    BuildListsFromStore();

    const std::vector<std::pair<std::string, PictureRef>> expected = {
        {"Apotheke", pictures.apotheke},
        {"Ärztenotdienst", pictures.aerztenotdienst},
        {"Bergrettung", pictures.bergrettung},
        {"ARBÖ", pictures.arboe},
        {"ÖAMTC", pictures.oeamtc},
        {"Gasnotruf", pictures.gasnotruf},
        {"Vergiftungszentrale", pictures.vergiftungszentrale},
        {"Rat auf Draht", pictures.rataufdraht},
        {"apotheke", pictures.defaultPicture}, // names match exactly, case included
    };
    ASSERT_EQ(sonstigeContent.ChildCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = Entry(sonstigeContent, i);
        EXPECT_EQ(entry.Name(), expected[i].first);
        EXPECT_EQ(ListEntryLabel(entry)->Text(), expected[i].first);
        EXPECT_EQ(ListEntryImage(entry)->GetPicture(), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(txtKeineSonstigen.IsActive());
}

TEST_F(SonstigeTest, ATemplateFillsTheFormAndASavedCopyUnderANewNameGetsTheDefaultPicture) {
    sonstigenHinzufuegen.VorlageOnValueChanged(6);
    EXPECT_EQ(sonstigeAdd.txtName.Text(), "Gasnotruf");
    EXPECT_EQ(sonstigeAdd.txtTelefonnummer.Text(), "128");
    EXPECT_EQ(sonstigeAdd.txtWebseite.Text(), "");
    EXPECT_TRUE(sonstigeAdd.IsSaveEnabled());

    sonstigeAdd.txtName.SetText("Gasnotruf 2");
    sonstigeAdd.btnSpeichern.Click();
    ASSERT_EQ(Labels(sonstigeContent), std::vector<std::string>{"Gasnotruf 2"});
    EXPECT_EQ(ListEntryImage(Entry(sonstigeContent, 0))->GetPicture(), pictures.defaultPicture);
    EXPECT_EQ(sonstigeAdd.txtName.Text(), "");
    EXPECT_FALSE(sonstigeAdd.IsSaveEnabled());

    Entry(sonstigeContent, 0).Click();
    EXPECT_EQ(main.State(), "Hidden");
    EXPECT_EQ(sonstigerDetails.State(), "Shown");
    EXPECT_EQ(adController.state, 9);
    EXPECT_EQ(sonstigerName.Text(), "Gasnotruf 2");
    EXPECT_EQ(sonstigerTelefonnummerOderWebseite.Text(), "128");
    EXPECT_EQ(sonstigerIcon.GetPicture(), pictures.defaultPicture);
    EXPECT_TRUE(btnAnrufen.IsInteractable());
    EXPECT_EQ(btnAnrufen.ImageColor(), SonstigeDetailsController::AnrufenUsable);
    EXPECT_FALSE(btnWeb.IsInteractable());
    EXPECT_EQ(btnWeb.ImageColor(), SonstigeDetailsController::WebNotUsable);
    sonstigeDetails.Browse();
    sonstigeDetails.Anrufen();
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"tel://128"});
}

TEST_F(SonstigeTest, TemplateZeroEmptiesTheFormAndAStillStoredTemplateCannotBeSavedAgain) {
    sonstigenHinzufuegen.VorlageOnValueChanged(1);
    EXPECT_EQ(sonstigeAdd.txtWebseite.Text(), settings.defaultSonstigeWebseiten[0]);
    EXPECT_TRUE(sonstigeAdd.IsSaveEnabled());
    sonstigenHinzufuegen.VorlageOnValueChanged(0);
    EXPECT_EQ(sonstigeAdd.txtName.Text() + sonstigeAdd.txtTelefonnummer.Text() +
                  sonstigeAdd.txtWebseite.Text(),
              "");
    EXPECT_FALSE(sonstigeAdd.IsSaveEnabled());

    StorageController::CreateAndSaveSonstige();
    sonstigenHinzufuegen.VorlageOnValueChanged(8);
    EXPECT_EQ(sonstigeAdd.txtName.Text(), "Rat auf Draht");
    EXPECT_EQ(sonstigeAdd.txtHinweis.Text(), "Name bereits vergeben");
    EXPECT_FALSE(sonstigeAdd.IsSaveEnabled());
    sonstigenHinzufuegen.BtnSpeichernClicked();
    EXPECT_TRUE(Labels(sonstigeContent).empty());
    EXPECT_EQ(sonstigeAdd.txtName.Text(), "Rat auf Draht");

    sonstigenHinzufuegen.VorlageOnValueChanged(9);
    EXPECT_EQ(sonstigeAdd.txtName.Text(), "Rat auf Draht");
}

TEST_F(SonstigeTest, SaveButtonsNeedANameAndANumberOrAWebAddress) {
    struct Row {
        std::string name;
        std::string telefonnummer;
        std::string webseite;
        bool enabled;
        std::string hint;
    };
    const std::vector<Row> rows = {
        {"Taxi", "1", "", true, ""},
        {"Taxi", "", "", false, ""},
        {"", "1", "https://taxi.test", false, ""},
        {"", "", "", false, ""},
        {"Taxi", "", "https://taxi.test", true, ""},
        {" ", "", " ", true, ""},
        {"Taxi", "1", "https://taxi.test/?a=1;b=2", false, "Bitte ohne , und ;"},
        {"Gasnotruf", "", "x", false, "Name bereits vergeben"},
    };
    StorageController::CreateAndSaveSonstige();
    for (auto* form : {&sonstigeAdd, &sonstigeEdit}) {
        for (const auto& row : rows) {
            form->Type(row.name, row.telefonnummer, row.webseite);
            EXPECT_EQ(form->IsSaveEnabled(), row.enabled) << row.name << " " << row.webseite;
            EXPECT_EQ(form->txtHinweis.Text(), row.hint) << row.name;
        }
    }
}

TEST_F(SonstigeTest, WithoutANumberTheDetailsShowTheWebAddressShortenedAndOnlyBrowse) {
    struct Row {
        std::string webseite;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"https://www.example.test/a/b", "https://www.example.te..."}, // 30 characters
        {"https://www.example.test", "https://www.example.test"},      // exactly 24
    };
    for (const auto& row : rows) {
        EventController::FireShowSonstigeDetails(SonstigerKontakt("Web", "", row.webseite));
        EXPECT_EQ(sonstigerTelefonnummerOderWebseite.Text(), row.shown);
        EXPECT_FALSE(btnAnrufen.IsInteractable());
        EXPECT_EQ(btnAnrufen.ImageColor(), SonstigeDetailsController::AnrufenNotUsable);
        EXPECT_TRUE(btnWeb.IsInteractable());
        EXPECT_EQ(btnWeb.ImageColor(), SonstigeDetailsController::WebUsable);
        sonstigeDetails.Anrufen();
        sonstigeDetails.Browse();
        EXPECT_EQ(OpenedUrls().back(), row.webseite);
    }
    EXPECT_EQ(OpenedUrls().size(), rows.size());

    // The next record sets both buttons anew.
    EventController::FireShowSonstigeDetails(SonstigerKontakt("Beides", "1", "https://beides.test"));
    EXPECT_EQ(sonstigerTelefonnummerOderWebseite.Text(), "1");
    EXPECT_TRUE(btnAnrufen.IsInteractable());
    EXPECT_EQ(btnAnrufen.ImageColor(), SonstigeDetailsController::AnrufenUsable);
    EXPECT_TRUE(btnWeb.IsInteractable());
}

TEST_F(SonstigeTest, DeletingTheLastSonstigerShowsTheEmptyLabel) {
    const SonstigerKontakt taxi("Taxi", "1", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    BuildListsFromStore();
    Entry(sonstigeContent, 0).Click();
    sonstigeDetails.Loeschen();
    EXPECT_EQ(sonstigeContent.ChildCount(), 0U);
    EXPECT_TRUE(txtKeineSonstigen.IsActive());
    EXPECT_FALSE(store.HasKey("Taxi"));
}

TEST_F(SonstigeTest, RenamingChangesOnlyThatEntryAndChoosesThePictureOfTheNewName) {
    StorageController::CreateAndSaveSonstige();
    const SonstigerKontakt gasnotruf("Gasnotruf", "128", "");
    StorageController::DeleteSonstiger(gasnotruf);
    const SonstigerKontakt eigener("Eigener", "1", "");
    ASSERT_TRUE(StorageController::Save(&eigener));
    BuildListsFromStore();

    const auto rename = [this](std::size_t index, const std::string& newName) {
        Entry(sonstigeContent, index).Click();
        sonstigenBearbeiten.SonstigenBearbeitenClicked(sonstigerName);
        sonstigeEdit.txtName.SetText(newName);
        sonstigeEdit.btnSpeichern.Click();
    };
    rename(2, "Hütte");
    rename(7, "Gasnotruf");

    EXPECT_EQ(Labels(sonstigeContent),
              (std::vector<std::string>{"Apotheke", "Ärztenotdienst", "Hütte", "ARBÖ", "ÖAMTC",
                                        "Vergiftungszentrale", "Rat auf Draht", "Gasnotruf"}));
    EXPECT_EQ(ObjectNames(sonstigeContent), Labels(sonstigeContent));
    EXPECT_EQ(ListEntryImage(Entry(sonstigeContent, 2))->GetPicture(), pictures.defaultPicture);
    EXPECT_EQ(ListEntryImage(Entry(sonstigeContent, 7))->GetPicture(), pictures.gasnotruf);
    EXPECT_EQ(store.GetString("Hütte"), "Hütte;140;" + settings.defaultSonstigeWebseiten[2]);
    Entry(sonstigeContent, 0).Click();
    EXPECT_EQ(sonstigerName.Text(), "Apotheke");
    EXPECT_EQ(sonstigerIcon.GetPicture(), pictures.apotheke);
}

TEST_F(SonstigeTest, AnEditWithoutAStoredRecordUpdatesNothing) {
    const SonstigerKontakt taxi("Taxi", "1", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    BuildListsFromStore();
    const auto before = store.Entries();
    TextLabel unknown{"txtName", "Unbekannt"};
    sonstigenBearbeiten.SonstigenBearbeitenClicked(unknown);
    sonstigeEdit.Type("Taxi 2", "2", "");
    sonstigeEdit.btnSpeichern.Click();
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(sonstigeContent), std::vector<std::string>{"Taxi"});
}

} // namespace
