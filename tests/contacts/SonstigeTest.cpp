/*
 * Follows the Sonstige contacts through the real main screen: the list, the add and edit forms,
 * the details and deletion. Most tests save records through StorageController, call Start so that
 * the list is built from them, then act through the Panels and compare labels, pictures and opened
 * addresses, some also the stored entries. The name ties these together: it is the key in the
 * store, the object name of the list entry, and what decides the entry's picture. Records saved
 * after Start are in the store but not yet in the list, which one test relies on.
 */
#include "ContactScreenFixture.h"
#include "contacts/SonstigeDetailsController.h"

namespace {

using SonstigeTest = ContactScreenTest;

// Panel names for Fill and IsSaveEnabled, which append the path of the input or button.
constexpr const char* Add = "SonstigenHinzufuegen";
constexpr const char* Edit = "SonstigenBearbeiten";

TEST_F(SonstigeTest, TheDefaultsAreBuiltInOrderWithTheirPicturesWithoutWriting) {
    StorageController::CreateAndSaveSonstige();
    // Differs from the default "Apotheke" only in its first letter. It must be kept as a ninth
    // record beside it, and must not get the pharmacy's picture.
    const SonstigerKontakt eigener("apotheke", "1", "");
    ASSERT_TRUE(StorageController::Save(&eigener));
    // Taken after the saves and before Start, so the comparison at the end shows that building the
    // list and opening details write nothing.
    const auto before = store.Entries();
    Start();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Apotheke", "apotheke_icon"},
        {"Ärztenotdienst", "aerztenotdienst_icon"},
        {"Bergrettung", "bergrettung_icon"},
        {"ARBÖ", "pannendienst_icon"},
        {"ÖAMTC", "pannendienst_icon"},
        {"Gasnotruf", "gasnotruf_icon"},
        {"Vergiftungszentrale", "vergiftungszentrale_icon"},
        {"Rat auf Draht", "rataufdraht_icon"},
        {"apotheke", "default_icon"}, // names match exactly, case included
    };
    // Stops the test if the count differs, because the loop below indexes the list up to the
    // expected size.
    ASSERT_EQ(Get(SonstigeList).ChildCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ObjectNames(SonstigeList)[i], expected[i].first);
        EXPECT_EQ(Labels(SonstigeList)[i], expected[i].first);
        EXPECT_EQ(EntryPicture(SonstigeList, i)->name, expected[i].second) << expected[i].first;
    }
    // ARBÖ and ÖAMTC share a picture name but each has a picture of its own, also in their details.
    EXPECT_NE(EntryPicture(SonstigeList, 3), EntryPicture(SonstigeList, 4));
    OpenEntry(SonstigeList, "ÖAMTC");
    EXPECT_EQ(Get<Image>("SonstigeDetails/imgIcon").GetPicture(), EntryPicture(SonstigeList, 4));
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(IsActive("Main/txtKeineSonstigen"));
}

// The picture follows the name, not the template a contact was made from: "Gasnotruf 2" matches no
// default name and gets default_icon.
TEST_F(SonstigeTest, ATemplateFillsTheFormAndASavedCopyUnderANewNameGetsTheDefaultPicture) {
    Start();
    OpenHinzufuegen(true);
    // Choice 0 is the empty template, so choice n is the default at index n - 1: 6 gives index 5,
    // Gasnotruf.
    Choose("SonstigenHinzufuegen/dropDownVorlage", 6);
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtName"), "Gasnotruf");
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtTelefonnummer"), "128");
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtWebseite"), "");
    EXPECT_TRUE(IsSaveEnabled(Add));

    // Replaces the name alone. The number 128 from the template stays in the form and is what the
    // details later show and call.
    Type("SonstigenHinzufuegen/txtName", "Gasnotruf 2");
    Tap("SonstigenHinzufuegen/btnSpeichern");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Sonstige");
    ASSERT_EQ(Labels(SonstigeList), std::vector<std::string>{"Gasnotruf 2"});
    EXPECT_EQ(EntryPicture(SonstigeList, 0)->name, "default_icon");
    // A successful save empties the form, which also disables its button until it is filled again.
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtName"), "");
    EXPECT_FALSE(IsSaveEnabled(Add));

    OpenEntry(SonstigeList, "Gasnotruf 2");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"SonstigeDetails"});
    EXPECT_EQ(Text("SonstigeDetails/txtName"), "Gasnotruf 2");
    EXPECT_EQ(Text("SonstigeDetails/txtTelefonnummerOderWebseite"), "128");
    EXPECT_EQ(PictureName("SonstigeDetails/imgIcon"), "default_icon");
    // The image colour shows whether a button can be used. This record has a number but no web
    // address, so calling is on and browsing is off, and a tap on btnWeb is refused.
    EXPECT_EQ(Get<Button>("SonstigeDetails/btnAnrufen").ImageColor(),
              SonstigeDetailsController::AnrufenUsable);
    EXPECT_EQ(Get<Button>("SonstigeDetails/btnWeb").ImageColor(), SonstigeDetailsController::WebNotUsable);
    EXPECT_FALSE(TryTap("SonstigeDetails/btnWeb"));
    Tap("SonstigeDetails/btnAnrufen");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"tel://128"});
}

TEST_F(SonstigeTest, TemplateZeroEmptiesTheFormAndAStillStoredTemplateCannotBeSavedAgain) {
    Start();
    OpenHinzufuegen(true);
    Choose("SonstigenHinzufuegen/dropDownVorlage", 1);
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtWebseite"), settings.defaultSonstigeWebseiten[0]);
    EXPECT_TRUE(IsSaveEnabled(Add));
    Choose("SonstigenHinzufuegen/dropDownVorlage", 0);
    // The three texts are joined because the result is empty only if each of them is.
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtName") + Text("SonstigenHinzufuegen/txtTelefonnummer") +
                  Text("SonstigenHinzufuegen/txtWebseite"),
              "");
    EXPECT_FALSE(IsSaveEnabled(Add));

    // Saved while the screen is running, without a new Start. The name check must therefore look
    // into the store: the list is still empty, yet "Rat auf Draht", the eighth default, is
    // reported as taken.
    StorageController::CreateAndSaveSonstige();
    Choose("SonstigenHinzufuegen/dropDownVorlage", 8);
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtName"), "Rat auf Draht");
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtHinweis"), "Name bereits vergeben");
    EXPECT_FALSE(IsSaveEnabled(Add));
    // The refused tap must leave the form as it was, so the list stays empty and the name is still
    // there.
    EXPECT_FALSE(TryTap("SonstigenHinzufuegen/btnSpeichern"));
    EXPECT_TRUE(Labels(SonstigeList).empty());
    EXPECT_EQ(Text("SonstigenHinzufuegen/txtName"), "Rat auf Draht");
}

TEST_F(SonstigeTest, SaveButtonsNeedANameAndANumberOrAWebAddress) {
    StorageController::CreateAndSaveSonstige();
    Start();
    struct Row {
        std::string name;
        std::string telefonnummer;
        std::string webseite;
        bool enabled;
        std::string hint;
    };
    // Saving needs a name that is not taken, and a number or a web address. A single space counts
    // as filled in, and a semicolon in the address does not block saving. The hint appears only
    // for a taken name; with missing input the button is disabled without a word.
    const std::vector<Row> rows = {
        {"Taxi", "1", "", true, ""},
        {"Taxi", "", "", false, ""},
        {"", "1", "https://taxi.test", false, ""},
        {"", "", "", false, ""},
        {"Taxi", "", "https://taxi.test", true, ""},
        {" ", "", " ", true, ""},
        {"Taxi", "1", "https://taxi.test/?a=1;b=2", true, ""},
        {"Gasnotruf", "", "x", false, "Name bereits vergeben"},
    };
    // Both forms are filled directly, without being opened, since the check reacts to typing. The
    // edit form has no record here, so "Gasnotruf" counts as taken there too.
    for (const auto* form : {Add, Edit}) {
        for (const auto& row : rows) {
            Fill(form, row.name, row.telefonnummer, row.webseite);
            EXPECT_EQ(IsSaveEnabled(form), row.enabled) << form << " " << row.name << " " << row.webseite;
            EXPECT_EQ(Text(std::string(form) + "/txtHinweis"), row.hint) << row.name;
        }
    }
}

TEST_F(SonstigeTest, WithoutANumberTheDetailsShowTheWebAddressShortenedAndOnlyBrowse) {
    struct Row {
        std::string name;
        std::string webseite;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"Lang", "https://www.example.test/a/b", "https://www.example.te..."}, // 30 characters
        {"Genau", "https://www.example.test", "https://www.example.test"},     // exactly 24
    };
    for (const auto& row : rows) {
        const SonstigerKontakt web(row.name, "", row.webseite);
        ASSERT_TRUE(StorageController::Save(&web));
    }
    const SonstigerKontakt beides("Beides", "1", "https://beides.test");
    ASSERT_TRUE(StorageController::Save(&beides));
    Start();

    std::vector<std::string> opened;
    for (const auto& row : rows) {
        OpenEntry(SonstigeList, row.name);
        EXPECT_EQ(Text("SonstigeDetails/txtTelefonnummerOderWebseite"), row.shown);
        EXPECT_EQ(Get<Button>("SonstigeDetails/btnAnrufen").ImageColor(),
                  SonstigeDetailsController::AnrufenNotUsable);
        EXPECT_EQ(Get<Button>("SonstigeDetails/btnWeb").ImageColor(), SonstigeDetailsController::WebUsable);
        EXPECT_FALSE(TryTap("SonstigeDetails/btnAnrufen"));
        Tap("SonstigeDetails/btnWeb");
        // The address opened is the full one from the record, not the shortened text on the label.
        opened.push_back(row.webseite);
        EXPECT_EQ(OpenedUrls(), opened) << row.name;
        Tap("SonstigeDetails/btnSchliessen");
    }

    // The next record sets both buttons anew.
    OpenEntry(SonstigeList, "Beides");
    // With both present the number is shown, but the web address can still be opened, as the two
    // taps below check.
    EXPECT_EQ(Text("SonstigeDetails/txtTelefonnummerOderWebseite"), "1");
    EXPECT_EQ(Get<Button>("SonstigeDetails/btnAnrufen").ImageColor(),
              SonstigeDetailsController::AnrufenUsable);
    Tap("SonstigeDetails/btnAnrufen");
    Tap("SonstigeDetails/btnWeb");
    opened.insert(opened.end(), {"tel://1", "https://beides.test"});
    EXPECT_EQ(OpenedUrls(), opened);
}

TEST_F(SonstigeTest, DeletingTheLastSonstigerShowsTheEmptyLabel) {
    const SonstigerKontakt taxi("Taxi", "1", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    Start();
    EXPECT_FALSE(IsActive("Main/txtKeineSonstigen"));
    OpenEntry(SonstigeList, "Taxi");
    Tap("SonstigeDetails/btnLoeschen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(Get(SonstigeList).ChildCount(), 0U);
    EXPECT_TRUE(IsActive("Main/txtKeineSonstigen"));
    // The record is stored under its name, so the key must be gone as well as the list entry.
    EXPECT_FALSE(store.HasKey("Taxi"));
}

TEST_F(SonstigeTest, RenamingChangesOnlyThatEntryAndChoosesThePictureOfTheNewName) {
    StorageController::CreateAndSaveSonstige();
    const SonstigerKontakt gasnotruf("Gasnotruf", "128", "");
    // Frees the name "Gasnotruf", which would otherwise be refused as taken when "Eigener" is
    // renamed to it below. Seven defaults remain, at indices 0 to 6, and "Eigener" follows at
    // index 7.
    StorageController::DeleteSonstiger(gasnotruf);
    const SonstigerKontakt eigener("Eigener", "1", "");
    ASSERT_TRUE(StorageController::Save(&eigener));
    Start();

    // Renames through the details and the edit form. The name check in between makes sure the form
    // was loaded with this record before it is overwritten.
    const auto rename = [this](const std::string& name, const std::string& newName) {
        OpenEntry(SonstigeList, name);
        Tap("SonstigeDetails/btnBearbeiten");
        EXPECT_EQ(Text("SonstigenBearbeiten/txtName"), name);
        Type("SonstigenBearbeiten/txtName", newName);
        Tap("SonstigenBearbeiten/btnSpeichern");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    };
    rename("Bergrettung", "Hütte");
    rename("Eigener", "Gasnotruf");

    // A renamed entry keeps its place: "Hütte" stands at index 2, where "Bergrettung" was, and the
    // new "Gasnotruf" stays last instead of returning to its default position.
    EXPECT_EQ(Labels(SonstigeList),
              (std::vector<std::string>{"Apotheke", "Ärztenotdienst", "Hütte", "ARBÖ", "ÖAMTC",
                                        "Vergiftungszentrale", "Rat auf Draht", "Gasnotruf"}));
    EXPECT_EQ(ObjectNames(SonstigeList), Labels(SonstigeList));
    // The picture is chosen again from the new name: "Hütte" is no default and loses the mountain
    // rescue picture, while the former "Eigener" gains gasnotruf_icon.
    EXPECT_EQ(EntryPicture(SonstigeList, 2)->name, "default_icon");
    EXPECT_EQ(EntryPicture(SonstigeList, 7)->name, "gasnotruf_icon");
    // The value is name, number and web address, separated by semicolons, under the new name as
    // key. Only the name changed; the number 140 and the third default's address were carried
    // over.
    EXPECT_EQ(store.GetString("Hütte"), "Hütte;140;" + settings.defaultSonstigeWebseiten[2]);
    OpenEntry(SonstigeList, "Apotheke");
    EXPECT_EQ(Text("SonstigeDetails/txtName"), "Apotheke");
    EXPECT_EQ(PictureName("SonstigeDetails/imgIcon"), "apotheke_icon");
}

TEST_F(SonstigeTest, AnEditWithoutAStoredRecordUpdatesNothing) {
    const SonstigerKontakt taxi("Taxi", "1", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    Start();
    const auto before = store.Entries();
    // Details that name a record no longer stored.
    OpenEntry(SonstigeList, "Taxi");
    // The label is overwritten to bring this about, because the edit takes the name of its record
    // from the details. The store still holds only "Taxi".
    Get<TextLabel>("SonstigeDetails/txtName").SetText("Unbekannt");
    Tap("SonstigeDetails/btnBearbeiten");
    Fill(Edit, "Taxi 2", "2", "");
    // The result is ignored on purpose: whether the button refuses the tap or the save finds no
    // record, the store and the list must stay unchanged.
    TryTap("SonstigenBearbeiten/btnSpeichern");
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(SonstigeList), std::vector<std::string>{"Taxi"});
}

} // namespace
