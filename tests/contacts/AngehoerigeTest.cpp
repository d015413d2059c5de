/*
 * Drives the contact screens by tapping and typing as a user would, then checks the visible list,
 * the open Panels and the raw entries of the store. Records a test needs at the beginning are
 * saved through StorageController before Start, which builds the list from them. From there a test
 * goes from the list to the details and on to the edit form, or through the add form, and back to
 * Main. List and store are checked side by side because a save, a rename or a deletion has to
 * change both.
 */
#include "ContactScreenFixture.h"

namespace {

using AngehoerigeTest = ContactScreenTest;

// Serves both as the name of the Panel, as ShownPanels reports it, and as the first part of the
// IDs of the widgets in the form.
constexpr const char* Add = "AngehoerigenHinzufuegen";
constexpr const char* Edit = "AngehoerigenBearbeiten";

TEST_F(AngehoerigeTest, SavingAppendsTheEntryStoresTheRecordEmptiesTheFormAndShowsTheList) {
    const AngehoerigerKontakt papa("Papa", "0676 7654321");
    // Saved before Start, so the new entry has one to be appended after. ASSERT ends the test if
    // this fails, as the later checks build on it.
    ASSERT_TRUE(StorageController::Save(&papa));
    Start();
    // false leads to the form for Angehörige, true to the one for Sonstige.
    OpenHinzufuegen(false);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{Add});
    EXPECT_FALSE(IsSaveEnabled(Add));

    Fill(Add, "Mama", "0664 1234567");
    EXPECT_TRUE(IsSaveEnabled(Add));
    Tap("AngehoerigenHinzufuegen/btnSpeichern");

    EXPECT_EQ(Labels(AngehoerigeList), (std::vector<std::string>{"Papa", "Mama"}));
    EXPECT_EQ(ObjectNames(AngehoerigeList), (std::vector<std::string>{"Papa", "Mama"}));
    EXPECT_EQ(EntryPicture(AngehoerigeList, 1)->name, "angehoeriger_icon");
    EXPECT_EQ(Get("Main/transformAngehoerigeContent/Mama").Rect().scale, (Vector3{1, 1, 1}));
    EXPECT_FALSE(IsActive("Main/txtKeineAngehoerigen"));
    // A_Keys holds the names in list order, separated by commas. Each name is itself the key of
    // its record, which has the form "name;number".
    EXPECT_EQ(store.GetString("A_Keys"), "Papa,Mama");
    EXPECT_EQ(store.GetString("Mama"), "Mama;0664 1234567");
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtName"), "");
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtTelefonnummer"), "");
    // Emptying the form also has to dim the button again, or a second tap could save an empty
    // record.
    EXPECT_FALSE(IsSaveEnabled(Add));
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(State("Main/animatorPnlSlideContainer"), "Angehoerige");
}

TEST_F(AngehoerigeTest, StartUpBuildsTheListInStoredOrderAndWritesNothing) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    // Taken after the saves and before Start, so that a write during start-up shows up as a
    // difference.
    const auto before = store.Entries();
    Start();
    EXPECT_EQ(Labels(AngehoerigeList), (std::vector<std::string>{"Mama", "Papa"}));
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(IsActive("Main/txtKeineAngehoerigen"));
}

TEST_F(AngehoerigeTest, PressingAnEntryOpensItsDetailsWhichCallTheShownNumber) {
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    ASSERT_TRUE(StorageController::Save(&mama));
    Start();

    OpenEntry(AngehoerigeList, "Mama");

    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"AngehoerigerDetails"});
    EXPECT_EQ(Text("AngehoerigerDetails/txtName"), "Mama");
    EXPECT_EQ(Text("AngehoerigerDetails/txtTelefonnummer"), "0664 1234567");
    Tap("AngehoerigerDetails/btnAnrufen");
    // The number goes into the URL as it was stored, including its blank.
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"tel://0664 1234567"});
}

TEST_F(AngehoerigeTest, DeletingShowsTheEmptyLabelOnlyWhenTheLastOneGoes) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    Start();

    OpenEntry(AngehoerigeList, "Mama");
    Tap("AngehoerigerDetails/btnLoeschen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Papa"});
    // Papa is still in the list, so the empty label has to stay hidden until the second deletion.
    EXPECT_FALSE(IsActive("Main/txtKeineAngehoerigen"));

    OpenEntry(AngehoerigeList, "Papa");
    Tap("AngehoerigerDetails/btnLoeschen");
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_TRUE(IsActive("Main/txtKeineAngehoerigen"));
    // With the last record gone, loading gives a result that tests as false, not merely an empty
    // list on the screen.
    EXPECT_FALSE(StorageController::LoadAngehoerige());
}

TEST_F(AngehoerigeTest, RenamingChangesOnlyThatEntryAndTheOthersStillOpenTheirRecords) {
    // Three entries put the renamed one in the middle, so a rename done by deleting and appending
    // would show up as a changed order.
    for (const auto& name : {"Mama", "Papa", "Oma"}) {
        // The number contains the name, which reveals a record that is opened under the wrong
        // entry.
        const AngehoerigerKontakt kontakt(name, std::string("Nummer ") + name);
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    Start();

    OpenEntry(AngehoerigeList, "Papa");
    Tap("AngehoerigerDetails/btnBearbeiten");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{Edit});
    EXPECT_EQ(Text("AngehoerigenBearbeiten/txtName"), "Papa");
    EXPECT_EQ(Text("AngehoerigenBearbeiten/txtTelefonnummer"), "Nummer Papa");
    // The form comes filled from the record, so saving is possible before anything is typed.
    EXPECT_TRUE(IsSaveEnabled(Edit));
    Type("AngehoerigenBearbeiten/txtName", "Vater");
    Tap("AngehoerigenBearbeiten/btnSpeichern");

    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(Labels(AngehoerigeList), (std::vector<std::string>{"Mama", "Vater", "Oma"}));
    EXPECT_EQ(ObjectNames(AngehoerigeList), (std::vector<std::string>{"Mama", "Vater", "Oma"}));
    EXPECT_EQ(store.GetString("A_Keys"), "Mama,Vater,Oma");
    OpenEntry(AngehoerigeList, "Mama");
    EXPECT_EQ(Text("AngehoerigerDetails/txtName"), "Mama");
    Tap("AngehoerigerDetails/btnSchliessen");
    OpenEntry(AngehoerigeList, "Vater");
    // Only the name was typed, so the number has to move along to the record under the new name.
    EXPECT_EQ(Text("AngehoerigerDetails/txtTelefonnummer"), "Nummer Papa");
}

TEST_F(AngehoerigeTest, SaveButtonsNeedBothInputsAndBlanksCount) {
    Start();
    struct Row {
        std::string name;
        std::string telefonnummer;
        bool enabled;
    };
    // The complete row comes first, so the button has to go from enabled back to dimmed. A single
    // blank in both inputs counts as filled, because the inputs are not trimmed.
    const std::vector<Row> rows = {
        {"Mama", "0664", true}, {"", "", false}, {"Mama", "", false}, {"", "0664", false}, {" ", " ", true}};
    for (const auto* form : {Add, Edit}) {
        for (const auto& row : rows) {
            Fill(form, row.name, row.telefonnummer);
            EXPECT_EQ(IsSaveEnabled(form), row.enabled)
                << form << " '" << row.name << "' '" << row.telefonnummer << "'";
            // Missing input dims the button without a hint; the hint is kept for names that cannot
            // be used.
            EXPECT_EQ(Text(std::string(form) + "/txtHinweis"), "");
        }
    }
}

TEST_F(AngehoerigeTest, ANameTheStoreWouldRefuseKeepsTheSaveButtonDimmedWithAHint) {
    // Puts the Sonstige, among them Apotheke, into the store, so that their names are taken before
    // the form is filled.
    StorageController::CreateAndSaveSonstige();
    Start();
    struct Row {
        std::string name;
        std::string telefonnummer;
        std::string hint;
    };
    // The comparison is exact: "Apotheke" is taken, "apotheke" is free. Commas and semicolons are
    // accepted although A_Keys and the records use them as separators.
    const std::vector<Row> rows = {
        {"Apotheke", "1", "Name bereits vergeben"}, // a Sonstiger's name: one key space for all
        {"Region", "1", "Name bereits vergeben"},   // a fixed key, though not stored yet
        {"P_Vorname", "1", "Name bereits vergeben"},
        {"Apotheke", "", "Name bereits vergeben"}, // said even before the form is complete
        // People's own spelling is stored as written.
        {"Huber, Nachbar", "1", ""},
        {"Mama;", "1", ""},
        {"Mama", "0664;1", ""},
        {"apotheke", "1", ""},
    };
    for (const auto& row : rows) {
        Fill(Add, row.name, row.telefonnummer);
        EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtHinweis"), row.hint) << row.name;
        // No row has an empty name, so the button depends on two things here: no hint and a number
        // that is filled in.
        EXPECT_EQ(IsSaveEnabled(Add), row.hint.empty() && !row.telefonnummer.empty()) << row.name;
    }
}

TEST_F(AngehoerigeTest, ANameTakenSinceItWasTypedIsRefusedAndWhatWasTypedIsKept) {
    Start();
    OpenHinzufuegen(false);
    Fill(Add, "Oma", "0664 1");
    // Cancelling leads back to the choice of list, which needs a cancel of its own. What was typed
    // stays in the form.
    Tap("AngehoerigenHinzufuegen/btnAbbrechen");
    Tap("ListeAuswaehlen/btnAbbrechen");
    // The same name as a Sonstiger meanwhile: the Angehörige form has not changed since, so its button
    // is still enabled when the user comes back to it.
    OpenHinzufuegen(true);
    Fill("SonstigenHinzufuegen", "Oma", "0732 2", "");
    Tap("SonstigenHinzufuegen/btnSpeichern");
    OpenHinzufuegen(false);
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtName"), "Oma");
    // Taken after the Sonstiger was saved, so the comparison below covers just the refused save.
    const auto before = store.Entries();

    // The button is still enabled from the earlier check, so the save itself has to test the name
    // again. It then sets the hint and dims the button, while list, store and inputs stay as they
    // were.
    Tap("AngehoerigenHinzufuegen/btnSpeichern");

    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_TRUE(IsActive("Main/txtKeineAngehoerigen"));
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtName"), "Oma");
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtTelefonnummer"), "0664 1");
    EXPECT_EQ(Text("AngehoerigenHinzufuegen/txtHinweis"), "Name bereits vergeben");
    EXPECT_FALSE(IsSaveEnabled(Add));
}

TEST_F(AngehoerigeTest, TheEditPanelMayKeepItsOwnNameButNotTakeAnother) {
    for (const auto& name : {"Mama", "Papa"}) {
        const AngehoerigerKontakt kontakt(name, "1");
        ASSERT_TRUE(StorageController::Save(&kontakt));
    }
    Start();
    OpenEntry(AngehoerigeList, "Papa");
    Tap("AngehoerigerDetails/btnBearbeiten");

    Type("AngehoerigenBearbeiten/txtName", "Mama");
    EXPECT_EQ(Text("AngehoerigenBearbeiten/txtHinweis"), "Name bereits vergeben");
    EXPECT_FALSE(IsSaveEnabled(Edit));
    // TryTap returns whether the tap went through, which lets the test expect a refusal on the
    // dimmed button.
    EXPECT_FALSE(TryTap("AngehoerigenBearbeiten/btnSpeichern"));
    EXPECT_EQ(Labels(AngehoerigeList), (std::vector<std::string>{"Mama", "Papa"}));

    // Papa is in the store as well, but as the record being edited, so it does not count as taken.
    // Only the number changes, from 1 to 2.
    Fill(Edit, "Papa", "2");
    EXPECT_EQ(Text("AngehoerigenBearbeiten/txtHinweis"), "");
    Tap("AngehoerigenBearbeiten/btnSpeichern");
    EXPECT_EQ(store.GetString("Papa"), "Papa;2");
    EXPECT_EQ(store.GetString("Mama"), "Mama;1");
}

TEST_F(AngehoerigeTest, AnEditWithoutAStoredRecordKeepsTheOneBeforeAndChangesNothingElse) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    Start();
    const auto before = store.Entries();

    // Nothing edited yet: the save has no record to replace.
    Fill(Edit, "Neu", "2");
    // The result is ignored on purpose: a dimmed button and a save that does nothing are both
    // acceptable, as long as store and list stay the same.
    TryTap("AngehoerigenBearbeiten/btnSpeichern");
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Mama"});

    // Details that name a record no longer stored open the edit Panel on the record edited before.
    OpenEntry(AngehoerigeList, "Mama");
    Tap("AngehoerigerDetails/btnBearbeiten");
    Tap("AngehoerigenBearbeiten/btnAbbrechen");
    // The details look up their record by the name in this label, so changing the text is enough
    // to make them point at nothing stored.
    Get<TextLabel>("AngehoerigerDetails/txtName").SetText("Unbekannt");
    Tap("AngehoerigerDetails/btnBearbeiten");
    EXPECT_EQ(Text("AngehoerigenBearbeiten/txtName"), "Mama");
    Type("AngehoerigenBearbeiten/txtName", "Mutter");
    Tap("AngehoerigenBearbeiten/btnSpeichern");
    // The save replaces Mama, the record edited last, so the list still has one entry, now under
    // the new name.
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Mutter"});
    EXPECT_EQ(store.GetString("A_Keys"), "Mutter");
}

} // namespace
