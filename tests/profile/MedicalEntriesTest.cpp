/*
 * Drives the add and edit panels of medical entries through their controls, once for each family
 * MedicalFamilies() returns, and compares the shown panels, the form texts, the rows on both
 * profile screens and the raw values in the store. The family supplies the names of panels, inputs
 * and labels and the key of its list, so one test body serves them all. An entry is stored under
 * its own name with its fields joined by semicolons, while the family's list key holds the names
 * in row order. Entries a test needs beforehand are stored before Start(). One further test wires
 * the medication add controller by hand and calls it directly.
 */
#include "ProfilScreenFixture.h"
#include "ads/AdController.h"
#include "contacts/LoeschenRueckgaengigController.h"
#include "profile/EntryHinzufuegenController.h"
#include "profile/ProfilRows.h"

namespace {

// ProfilScreenFixture already brings testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MedicalEntriesTest : public ProfilScreenFixture, public testing::WithParamInterface<MedicalFamily> {
protected:
    // gtest sets the parameter before it constructs the fixture and keeps it until the test is
    // over, so the reference can be bound here.
    const MedicalFamily& family = GetParam();

    // Starts from the view. The button on the edit screen is called btn followed by the name of
    // the panel it opens.
    void OpenAdd() {
        OpenProfilBearbeiten();
        Tap("ProfilBearbeiten/btn" + family.add);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.add});
    }
    // A row is found by its entry's name below the family's content node, so the entry has to be
    // listed already.
    void OpenEdit(const std::string& bezeichnung) {
        OpenProfilBearbeiten();
        Tap(Content("ProfilBearbeiten", family) + "/" + bezeichnung);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.edit});
    }
    bool IsAddEnabled() { return IsEnabled(family.add + "/btnHinzfuegen", family.add + "/txtHinzufuegen"); }
    bool IsSaveEnabled() { return IsEnabled(family.edit + "/btnSpeichern", family.edit + "/txtSpeichern"); }
    std::vector<std::string> Rows(const std::string& screenName) {
        return Labels(Content(screenName, family));
    }
    // One empty string for each input, which is how Inputs() reads an emptied form.
    std::vector<std::string> Empty() const { return std::vector<std::string>(family.inputs.size()); }
};

TEST_P(MedicalEntriesTest, TheAddButtonFollowsTheBezeichnungOnly) {
    Start();
    OpenAdd();
    EXPECT_FALSE(IsAddEnabled());
    // Another input is filled while the name is still empty, to show that it does not enable the
    // button.
    Type(family.add + "/" + family.inputs[1], "nur hier");
    EXPECT_FALSE(IsAddEnabled());
    EXPECT_FALSE(TryTap(family.add + "/btnHinzfuegen"));
    // A single space enables the button, so the check is for empty text and not for blank text.
    // The empty string in between shows that the button is dimmed again once the name is removed.
    for (const auto& [bezeichnung, enabled] :
         {std::pair{"A", true}, std::pair{"", false}, std::pair{" ", true}}) {
        Type(family.add + "/txtBezeichnung", bezeichnung);
        EXPECT_EQ(IsAddEnabled(), enabled) << "'" << bezeichnung << "'";
    }
}

TEST_P(MedicalEntriesTest, AddingStoresTheEntryShowsItLastOnBothScreensAndEmptiesTheForm) {
    StoreEntry(family, {"Erstes"});
    Start();
    OpenAdd();
    std::vector<std::string> typed = {"Asthma", "", "", ""};
    typed.resize(family.inputs.size());
    Type(family.add + "/txtBezeichnung", "Asthma");
    Tap(family.add + "/btnHinzfuegen");

    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_EQ(store.GetString(family.keyList), "Erstes,Asthma");
    // Empty fields keep their separators: a family with four inputs stores "Asthma;;;", the name
    // followed by three semicolons.
    EXPECT_EQ(store.GetString("Asthma"), std::string("Asthma") + std::string(family.inputs.size() - 1, ';'));
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"Erstes", "Asthma"})) << shown;
    // The rebuild replaced the row the add made: two rows of 160.
    EXPECT_EQ(Height(Content("ProfilBearbeiten", family)), 320);
    EXPECT_EQ(Inputs(family.add, family), Empty());
    EXPECT_FALSE(IsAddEnabled());
    // Back on the edit screen, the register says so: the back key leads to the view.
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
}

// People's own spelling, commas and semicolons included, is added, listed and shown exactly.
TEST_P(MedicalEntriesTest, CommasAndSemicolonsAreShownAsTyped) {
    Start();
    OpenAdd();
    // The values hold the very characters that separate names in the list key and fields in a
    // record. The last one is a backslash followed by an s and has to come back as those two
    // characters.
    std::vector<std::string> typed = {"Tamsulosin 0,4 mg", "Atemnot; Schwellung",
                                      "1x; abends, nach dem Essen", "\\s"};
    // Cuts the values to the family's number of inputs, so a family with three of them does not
    // use the last one.
    typed.resize(family.inputs.size());
    Fill(family.add, family, typed);
    EXPECT_EQ(Text(family.add + "/txtHinweis"), "");
    Tap(family.add + "/btnHinzfuegen");
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Rows(shown), std::vector<std::string>{"Tamsulosin 0,4 mg"}) << shown;
    PressBack();
    Tap(Content("Profil", family) + "/Tamsulosin 0,4 mg");
    // Matched by position: label i of the details panel shows what was typed into input i, so a
    // family must not have more labels than inputs.
    for (std::size_t i = 0; i < family.labels.size(); ++i)
        EXPECT_EQ(Text(family.details + "/" + family.labels[i]), typed[i]) << family.labels[i];
}

// A name that any stored record holds dims the button and says why; what was typed
// stays, and nothing is stored.
TEST_P(MedicalEntriesTest, ARefusedEntryKeepsTheButtonDimmedWithAHintAndTheInputsKept) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    // Both names are stored whichever family is running, so at least one of them belongs to
    // another family: a name is taken across families, not just within one list.
    StoreEntry(MedicalFamilies()[0], {"Asthma"});
    StoreEntry(MedicalFamilies()[1], {"Pollen"});
    Start();
    OpenAdd();
    const auto before = store.Entries();
    struct Case {
        std::string bezeichnung;
        std::string other;
        std::string hint;
    };
    // P_Vorname and Region are refused although this test stores no entry or contact of that name.
    // "asthma" passes beside the stored "Asthma", so case counts, and separators are accepted in
    // the name as well as in another field.
    const std::vector<Case> cases = {{"Mama", "", "Name bereits vergeben"},
                                     {"Asthma", "", "Name bereits vergeben"},
                                     {"Pollen", "", "Name bereits vergeben"},
                                     {"P_Vorname", "", "Name bereits vergeben"},
                                     {"Region", "", "Name bereits vergeben"},
                                     {"Heu,Staub", "", ""},
                                     {"Heu;Staub", "", ""},
                                     {"Heu", "a;b", ""},
                                     {"asthma", "a,b", ""}};
    for (const auto& c : cases) {
        Type(family.add + "/txtBezeichnung", c.bezeichnung);
        // Typed in every case, also when empty, so that no text from the case before remains in
        // this input.
        Type(family.add + "/" + family.inputs.back(), c.other);
        EXPECT_EQ(Text(family.add + "/txtHinweis"), c.hint) << c.bezeichnung << " " << c.other;
        EXPECT_EQ(IsAddEnabled(), c.hint.empty()) << c.bezeichnung << " " << c.other;
        if (!c.hint.empty()) {
            EXPECT_FALSE(TryTap(family.add + "/btnHinzfuegen"));
            EXPECT_EQ(Text(family.add + "/txtBezeichnung"), c.bezeichnung);
        }
    }
    // The accepted names were typed but not added, so the store has to be unchanged after all
    // cases, not only after the refused ones.
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.add});
}

TEST_P(MedicalEntriesTest, CancelEmptiesEveryInputAndLeadsBackToTheEditScreen) {
    Start();
    OpenAdd();
    std::vector<std::string> typed = {"Asthma", "b", "c", "d"};
    typed.resize(family.inputs.size());
    Fill(family.add, family, typed);
    Tap(family.add + "/btnAbbrechen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_EQ(Inputs(family.add, family), Empty());
    EXPECT_FALSE(IsAddEnabled());
    // The default comes back only when the key does not exist, so the cancelled add has not even
    // written an empty list.
    EXPECT_EQ(store.GetString(family.keyList, "missing"), "missing");

    // The back key leaves the add panel for the edit screen and keeps what was typed.
    Tap("ProfilBearbeiten/btn" + family.add);
    Type(family.add + "/txtBezeichnung", "Halb");
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_EQ(Text(family.add + "/txtBezeichnung"), "Halb");
}

TEST_P(MedicalEntriesTest, ARowOfTheEditScreenOpensTheEntryAndARenameKeepsItsPlace) {
    std::vector<std::string> stored = {"Asthma", "seit 2010", "gut", "stark"};
    stored.resize(family.inputs.size());
    StoreEntry(family, {"Erstes"});
    StoreEntry(family, stored);
    StoreEntry(family, {"Letztes"});
    Start();
    OpenEdit("Asthma");
    EXPECT_EQ(Inputs(family.edit, family), stored);
    // The entry's own name is in the store, yet it does not count as taken while that entry is
    // being edited.
    EXPECT_TRUE(IsSaveEnabled());

    Type(family.edit + "/txtBezeichnung", "Bronchitis");
    Tap(family.edit + "/btnSpeichern");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_EQ(store.GetString(family.keyList), "Erstes,Bronchitis,Letztes");
    // A rename moves the record to a new key. Were the old one left behind, the name Asthma would
    // stay taken without a row to delete it from.
    EXPECT_FALSE(store.HasKey("Asthma"));
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"Erstes", "Bronchitis", "Letztes"})) << shown;
    // The renamed entry opens under its new name.
    Tap(Content("ProfilBearbeiten", family) + "/Bronchitis");
    // This field was not touched, so finding it here shows that the rename carried the other
    // fields along.
    EXPECT_EQ(Text(family.edit + "/" + family.inputs[1]), stored[1]);
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
}

// Saving under another record's name would overwrite that record: refused as adding is. The own name
// may stay.
TEST_P(MedicalEntriesTest, SavingUnderAnotherRecordsNameIsRefusedWithTheHint) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    StoreEntry(family, {"Asthma"});
    StoreEntry(family, {"Gicht"});
    Start();
    OpenEdit("Asthma");
    const auto before = store.Entries();
    // One name belongs to an entry of the same family and the other to a contact, as both kinds of
    // record share the store's names.
    for (const auto* taken : {"Gicht", "Mama"}) {
        Type(family.edit + "/txtBezeichnung", taken);
        EXPECT_EQ(Text(family.edit + "/txtHinweis"), "Name bereits vergeben");
        EXPECT_FALSE(IsSaveEnabled());
        EXPECT_FALSE(TryTap(family.edit + "/btnSpeichern"));
    }
    EXPECT_EQ(store.Entries(), before);
    // An empty name dims the save button just as it dims the add button.
    Type(family.edit + "/txtBezeichnung", "");
    EXPECT_FALSE(IsSaveEnabled());
    Type(family.edit + "/txtBezeichnung", "Asthma");
    Type(family.edit + "/" + family.inputs[1], "neu");
    EXPECT_EQ(Text(family.edit + "/txtHinweis"), "");
    Tap(family.edit + "/btnSpeichern");
    EXPECT_EQ(store.GetString(family.keyList), "Asthma,Gicht");
    // "Asthma;" has seven characters and "neu;" four, so the first eleven cover the name and the
    // second field, whatever fields follow. The separator after "neu" needs a family with at least
    // three inputs.
    EXPECT_EQ(store.GetString("Asthma").substr(0, 11), "Asthma;neu;");
}

TEST_P(MedicalEntriesTest, DeletingRemovesTheEntryFromTheStoreAndBothLists) {
    StoreEntry(family, {"Asthma"});
    StoreEntry(family, {"Gicht"});
    Start();
    OpenEdit("Asthma");
    Tap(family.edit + "/btnLoeschen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_FALSE(store.HasKey("Asthma"));
    EXPECT_EQ(store.GetString(family.keyList), "Gicht");
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Rows(shown), std::vector<std::string>{"Gicht"}) << shown;

    Tap(Content("ProfilBearbeiten", family) + "/Gicht");
    Tap(family.edit + "/btnLoeschen");
    // Deleting the last entry leaves the list key in place with an empty value; without the key,
    // "missing" would come back.
    EXPECT_EQ(store.GetString(family.keyList, "missing"), "");
    // The heights of a section without rows, which differ between the two screens.
    EXPECT_EQ(Height(Section("ProfilBearbeiten", family)), 308);
    EXPECT_EQ(Height(Section("Profil", family)), 130);
}

// A delete is offered back on the edit screen for a few seconds; the undo brings the entry back with all
// its fields at its old place on both screens, and an offer left alone goes with the delete kept.
TEST_P(MedicalEntriesTest, ADeletedEntryComesBackAtItsPlaceByTheUndo) {
    std::vector<std::string> gicht = {"Gicht", "2001", "selten"};
    // Inputs beyond the third get an x, so the comparison after the undo has text to check in
    // every field.
    gicht.resize(family.inputs.size(), "x");
    StoreEntry(family, {"Asthma"});
    StoreEntry(family, gicht);
    StoreEntry(family, {"Zöliakie"});
    Start();
    EXPECT_FALSE(IsActive("ProfilBearbeiten/btnRueckgaengig"));
    OpenEdit("Gicht");
    Tap(family.edit + "/btnLoeschen");
    EXPECT_EQ(store.GetString(family.keyList), "Asthma,Zöliakie");
    EXPECT_TRUE(IsActive("ProfilBearbeiten/btnRueckgaengig"));
    EXPECT_EQ(Text("ProfilBearbeiten/txtRueckgaengig"), "Gelöscht – Rückgängig");
    // The offer appears only on the screen the delete leads back to; the button of the same name
    // on the main screen stays hidden.
    EXPECT_FALSE(IsActive("Main/btnRueckgaengig"));
    Tap("ProfilBearbeiten/btnRueckgaengig");
    EXPECT_FALSE(IsActive("ProfilBearbeiten/btnRueckgaengig"));
    // Gicht returns between its old neighbours, where simply adding it again would have put it
    // last.
    EXPECT_EQ(store.GetString(family.keyList), "Asthma,Gicht,Zöliakie");
    for (const auto* shown : {"Profil", "ProfilBearbeiten"})
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"Asthma", "Gicht", "Zöliakie"})) << shown;
    Tap(Content("ProfilBearbeiten", family) + "/Gicht");
    EXPECT_EQ(Inputs(family.edit, family), gicht);
    Tap(family.edit + "/btnAbbrechen");

    Tap(Content("ProfilBearbeiten", family) + "/Asthma");
    Tap(family.edit + "/btnLoeschen");
    // The clock is moved one second past the offer's time, and the frame after it lets the screen
    // act on that, so the test does not really wait.
    platform.clock.advance(LoeschenRueckgaengigController::OfferSeconds + 1);
    Frame();
    EXPECT_FALSE(IsActive("ProfilBearbeiten/btnRueckgaengig"));
    EXPECT_EQ(store.GetString(family.keyList), "Gicht,Zöliakie");
}

// Until the list's rebuild replaces it, the row an add panel makes leads where the edit screen's rows
// lead: the medication add panel's row opens the medication edit panel as screen 21.
using AddedRowTest = ProfilScreenFixture;

TEST_F(AddedRowTest, TheRowAnAddPanelMakesOpensTheEntrysEditPanel) {
    // Takes the place of the edit panel's controller and records each name it is asked to show.
    struct Opened : EntryPanelController {
        void ShowDetails(const std::string& bezeichnung) override { shown.push_back(bezeichnung); }
        std::vector<std::string> shown;
    } editor;
    Node content("transformMedikamenteContent");
    Node section("rectTranformPnlMedikamente");
    // Starts shown, unlike the entry panel below, so the states found after the click can only
    // come from the row's handler.
    Panel edit("ProfilBearbeiten", PanelAnimators::ShowHide(true));
    Panel entry("MedikamentBearbeiten", PanelAnimators::ShowHide());
    AdController adController(view, settings);
    const EntryTemplate profilDetailsTemplate(ProfilRows::MakeRow);
    MedikamentHinzufuegenController adder;
    adder.list = {&content, &content, &section, &entry, ScreenNumber::MedikamentBearbeiten, &editor};
    adder.animatorPnlProfilBearbeiten = &edit;
    adder.profilDetailsTemplate = &profilDetailsTemplate;
    // The controller keeps plain pointers to these locals, so they are declared before it and
    // outlive it.
    adder.adController = &adController;

    // Name first, then the other two fields left empty. The test stops if the add is refused, as
    // the checks below need the row.
    ASSERT_TRUE(adder.AddNewKrankheit({"Aspirin", "", ""}));
    EXPECT_EQ(content.Rect().size.y, 150);
    ASSERT_EQ(content.ChildCount(), 1u);
    // The cast to a reference throws if the row is not a Button, so the test fails here instead of
    // going on with a null pointer.
    auto& row = dynamic_cast<Button&>(*content.ChildAt(0));
    EXPECT_EQ(row.Name(), "Aspirin");
    // One click has to do everything a row of the edit screen does: hide that screen, show the
    // entry's panel, report the panel's screen number to the ad controller and hand the entry's
    // name to the editor.
    EXPECT_TRUE(row.Click());
    EXPECT_EQ(edit.State(), "Hidden");
    EXPECT_EQ(entry.State(), "Shown");
    EXPECT_EQ(adController.state, 21);
    EXPECT_EQ(editor.shown, std::vector<std::string>{"Aspirin"});
    EXPECT_EQ(store.GetString("M_Keys"), "Aspirin");
}

INSTANTIATE_TEST_SUITE_P(Families, MedicalEntriesTest, testing::ValuesIn(MedicalFamilies()),
                         [](const testing::TestParamInfo<MedicalFamily>& family) {
                             // The list name becomes the end of the test's name, so it has to
                             // differ between families and hold only letters, digits and
                             // underscores.
                             return family.param.list;
                         });

} // namespace
