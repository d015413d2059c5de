/*
 * Exercises the profile's edit screen inside the real main screen, against a store the cases can
 * read. Stored values are set first, Start fills the controls from them, and the cases then type,
 * choose and tap. Saving writes the controls to the store in German wording and leads to the view,
 * cancel fills them from the store again, and the back key does neither. No answer has two faces
 * here: a text input is empty and a drop-down stands at place 0, while a save stores k.A. for
 * both.
 */
#include "ProfilScreenFixture.h"
#include "storage/ProfilFields.h"

namespace {

using ProfilBearbeitenTest = ProfilScreenFixture;

// These ten are the free-text inputs. The drop-downs carry the txt prefix as well, so a name does
// not tell which kind of control it is. The placeholder and cancel cases run over this list and
// cover a new input only once it is added.
const std::vector<std::string> TextInputs = {"txtVorname",
                                             "txtNachname",
                                             "txtStrasse",
                                             "txtPostleitzahl",
                                             "txtOrt",
                                             "txtGeburtstag",
                                             "txtGroesse",
                                             "txtGewicht",
                                             "txtKrankenversicherungsnummer",
                                             "txtLetzteTetanusImpfung"};

// A stored choice names its option in any case and with blanks around it; a text that names none shows
// "k.A.", never a real value, and saving another field stores what the screen shows.
TEST_F(ProfilBearbeitenTest, AStoredChoiceSelectsTheOptionItNamesAndSavingStoresWhatIsShown) {
    struct Case {
        std::string key;
        std::string dropDown;
        std::string stored;
        int index;
    };
    // Place 0 is k.A. in each drop-down, so texts that name no option, such as divers, A+ or jein,
    // land there. Ignoring case has to include the umlaut, as MÄNNLICH must find männlich, and the
    // blanks around a text may be a tab.
    const std::vector<Case> cases = {
        {"P_Geschlecht", "txtGeschlecht", "k.A.", 0},
        {"P_Geschlecht", "txtGeschlecht", "männlich", 1},
        {"P_Geschlecht", "txtGeschlecht", "MÄNNLICH", 1},
        {"P_Geschlecht", "txtGeschlecht", " Weiblich ", 2},
        {"P_Geschlecht", "txtGeschlecht", "divers", 0},
        {"P_Blutgruppe", "txtBlutgruppe", "A", 1},
        {"P_Blutgruppe", "txtBlutgruppe", "b", 2},
        {"P_Blutgruppe", "txtBlutgruppe", "ab", 3},
        {"P_Blutgruppe", "txtBlutgruppe", "0", 4},
        {"P_Blutgruppe", "txtBlutgruppe", "", 0},
        {"P_Blutgruppe", "txtBlutgruppe", "A+", 0},
        {"P_Blutgruppe", "txtBlutgruppe", "K.a.", 0},
        {"P_Rhesusfaktor", "txtRhesusfaktor", "positiv", 1},
        {"P_Rhesusfaktor", "txtRhesusfaktor", "Negativ", 2},
        {"P_Rhesusfaktor", "txtRhesusfaktor", "x", 0},
        {"P_IstOrganspender", "txtOrganspender", "nein", 1},
        {"P_IstOrganspender", "txtOrganspender", "\tJa ", 2},
        {"P_IstOrganspender", "txtOrganspender", "vielleicht", 0},
        {"P_IstSchwanger", "txtSchwanger", "NEIN", 1},
        {"P_IstSchwanger", "txtSchwanger", "ja", 2},
        {"P_IstSchwanger", "txtSchwanger", "jein", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " \"" + c.stored + "\"");
        // The rounds share one store, so values saved by earlier rounds are still there. The key
        // under test is set before Start, since starting is what fills the controls.
        store.SetString(c.key, c.stored);
        Start();
        const auto& choice = Get<DropDown>("ProfilBearbeiten/" + c.dropDown);
        // This is checked before the edit screen is opened: the start alone has to select the
        // option.
        EXPECT_EQ(choice.Value(), c.index);
        OpenProfilBearbeiten();
        // Only the name is typed and the drop-down is left alone, so what is stored for it comes
        // from what it shows. A stored b becomes B this way, and A+ becomes k.A.
        Type("ProfilBearbeiten/txtVorname", "Anna");
        Tap("ProfilBearbeiten/btnSpeichern");
        // The view is in German here, so the option's text is also the text to store.
        EXPECT_EQ(store.GetString(c.key), choice.Options().at(static_cast<std::size_t>(c.index)));
    }
}

// "k.A." is shown, not text to type over: an input starts empty with it as its placeholder.
TEST_F(ProfilBearbeitenTest, AnUntouchedProfileShowsKeineAngabeAsThePlaceholderOfEveryInput) {
    Start();
    for (const auto& input : TextInputs) {
        EXPECT_EQ(Text("ProfilBearbeiten/" + input), "") << input;
        EXPECT_EQ(Get<TextInput>("ProfilBearbeiten/" + input).Placeholder(), "k.A.") << input;
    }
    // A drop-down has no placeholder in these checks; it shows a missing answer by standing at its
    // first option.
    for (const auto* dropDown :
         {"txtGeschlecht", "txtBlutgruppe", "txtRhesusfaktor", "txtOrganspender", "txtSchwanger"})
        EXPECT_EQ(Get<DropDown>(std::string("ProfilBearbeiten/") + dropDown).Value(), 0) << dropDown;
}

// The options and the inputs' "k.A." read in the view's language; the store keeps the German option at the
// chosen place, so a save reads the same in either language, and switching while the screen is open keeps
// every choice.
TEST_F(ProfilBearbeitenTest, TheDropDownsOfferTheirOptionsInTheViewsLanguageAndStoreTheGermanOne) {
    // The two lists run in parallel: the same place means the same answer in both, and the German
    // text at that place is what the store must hold.
    struct Choice {
        std::string dropDown;
        std::string key;
        std::vector<std::string> deutsch;
        std::vector<std::string> english;
    };
    const std::vector<Choice> choices = {
        {"txtGeschlecht", "P_Geschlecht", {"k.A.", "männlich", "weiblich"}, {"not given", "male", "female"}},
        {"txtBlutgruppe", "P_Blutgruppe", {"k.A.", "A", "B", "AB", "0"}, {"not given", "A", "B", "AB", "O"}},
        {"txtRhesusfaktor",
         "P_Rhesusfaktor",
         {"k.A.", "positiv", "negativ"},
         {"not given", "positive", "negative"}},
        {"txtOrganspender", "P_IstOrganspender", {"k.A.", "nein", "ja"}, {"not given", "no", "yes"}},
        {"txtSchwanger", "P_IstSchwanger", {"k.A.", "nein", "ja"}, {"not given", "no", "yes"}},
    };
    // The language is set explicitly in both passes, so neither depends on what the store
    // remembers.
    for (const bool isEnglish : {false, true}) {
        Start();
        Switch("Profil/togEnglisch", isEnglish);
        OpenProfilBearbeiten();
        for (const auto& input : TextInputs)
            EXPECT_EQ(Get<TextInput>("ProfilBearbeiten/" + input).Placeholder(),
                      isEnglish ? "not given" : "k.A.")
                << input;
        for (const auto& choice : choices) {
            const auto id = "ProfilBearbeiten/" + choice.dropDown;
            const auto& shown = isEnglish ? choice.english : choice.deutsch;
            EXPECT_EQ(Get<DropDown>(id).Options(), shown) << id << (isEnglish ? " in English" : "");
            for (std::size_t index = 0; index < shown.size(); ++index) {
                SCOPED_TRACE(id + " " + shown[index]);
                // In English, place 2 of txtSchwanger reads yes, is saved as ja and must be at
                // place 2 again when the screen is reopened.
                Choose(id, static_cast<int>(index));
                Tap("ProfilBearbeiten/btnSpeichern");
                EXPECT_EQ(store.GetString(choice.key), choice.deutsch[index]);
                // Saving has led to the view, so the edit screen is opened from there and not by
                // way of Main.
                Tap("Profil/btnBearbeiten");
                EXPECT_EQ(Get<DropDown>(id).Value(), static_cast<int>(index)) << "reopened";

                // The toggle belongs to the view but is switched while the edit screen is open.
                // The options must change their wording in place while the chosen place stays.
                Switch("Profil/togEnglisch", !isEnglish);
                EXPECT_EQ(Get<DropDown>(id).Options(), isEnglish ? choice.deutsch : choice.english);
                EXPECT_EQ(Get<DropDown>(id).Value(), static_cast<int>(index)) << "after the switch";
                // Set back because the next round compares and names its options in the language
                // of this pass.
                Switch("Profil/togEnglisch", isEnglish);
            }
        }
    }
}

// Saving stores the sheet (empty fields as "k.A."), announces it as stored and leads to the view.
TEST_F(ProfilBearbeitenTest, SavingStoresTheSheetAndShowsItAsEnteredOnTheView) {
    StoreEntry(MedicalFamilies()[0], {"Asthma"});
    Start();
    OpenProfilBearbeiten();
    Type("ProfilBearbeiten/txtVorname", "Anna");
    Type("ProfilBearbeiten/txtOrt", "");
    Type("ProfilBearbeiten/txtGewicht", "");
    // Each drop-down gets one choice. Place 0 is among them, as it has to be stored as k.A. and
    // not skipped.
    for (const auto& [dropDown, index, stored] :
         {std::tuple{"txtGeschlecht", 1, "männlich"}, std::tuple{"txtBlutgruppe", 4, "0"},
          std::tuple{"txtRhesusfaktor", 2, "negativ"}, std::tuple{"txtOrganspender", 0, "k.A."},
          std::tuple{"txtSchwanger", 1, "nein"}})
        Choose(std::string("ProfilBearbeiten/") + dropDown, index);
    Tap("ProfilBearbeiten/btnSpeichern");

    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
    // P_Nachname was never touched and is still stored as k.A.: a save writes such fields too, not
    // only the changed ones.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"P_Vorname", "Anna"},         {"P_Ort", "k.A."},          {"P_Gewicht", "k.A."},
        {"P_Geschlecht", "männlich"},  {"P_Blutgruppe", "0"},      {"P_Rhesusfaktor", "negativ"},
        {"P_IstOrganspender", "k.A."}, {"P_IstSchwanger", "nein"}, {"P_Nachname", "k.A."}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(store.GetString(key), value) << key;
    EXPECT_EQ(Text("Profil/txtVorname"), "Anna");
    // The heading leaves out the last name, which is k.A., and does not print it after Anna.
    EXPECT_EQ(Text("Profil/txtName"), "Anna");
    // The view shows what the store now holds, as it will after the next start.
    EXPECT_EQ(Text("Profil/txtOrt"), "k.A.");
    EXPECT_EQ(Text("Profil/txtGewicht"), "k.A.");
    EXPECT_EQ(Text("Profil/txtBlutgruppe"), "0");
    EXPECT_EQ(Text("Profil/txtRhesusfaktor"), "negativ");
    // The store holds k.A. now, but the input is empty again, so nobody has to delete it before
    // typing.
    EXPECT_EQ(Text("ProfilBearbeiten/txtOrt"), "");
    // The entries are not the sheet's: saving leaves them alone.
    EXPECT_EQ(store.GetString("K_Keys"), "Asthma");
    // One step back reaches Main, so the edit screen is no longer on the way after a save.
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

TEST_F(ProfilBearbeitenTest, CancelRestoresEveryControlFromTheStoreAndLeavesTheViewAlone) {
    store.SetString("P_Vorname", "Anna");
    store.SetString("P_Blutgruppe", "AB");
    store.SetString("P_IstSchwanger", "ja");
    Start();
    OpenProfilBearbeiten();
    for (const auto& input : TextInputs)
        Type("ProfilBearbeiten/" + input, "getippt");
    // Place 1 differs from what each drop-down showed before: AB stood at 3, ja at 2 and the other
    // three at 0. A control that cancel forgot would therefore be noticed.
    for (const auto* dropDown :
         {"txtGeschlecht", "txtBlutgruppe", "txtRhesusfaktor", "txtOrganspender", "txtSchwanger"})
        Choose(std::string("ProfilBearbeiten/") + dropDown, 1);
    Tap("ProfilBearbeiten/btnAbbrechen");

    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
    for (const auto& input : TextInputs)
        EXPECT_EQ(Text("ProfilBearbeiten/" + input), input == "txtVorname" ? "Anna" : "") << input;
    // AB and ja return to places 3 and 2. The three without a stored value fall back to 0.
    const std::vector<std::pair<std::string, int>> selected = {{"txtGeschlecht", 0},
                                                               {"txtBlutgruppe", 3},
                                                               {"txtRhesusfaktor", 0},
                                                               {"txtOrganspender", 0},
                                                               {"txtSchwanger", 2}};
    for (const auto& [dropDown, index] : selected)
        EXPECT_EQ(Get<DropDown>("ProfilBearbeiten/" + dropDown).Value(), index) << dropDown;
    EXPECT_EQ(Text("Profil/txtVorname"), "Anna");
    // The second argument is the fallback for an absent key, so getting it back proves that cancel
    // wrote nothing for this field, not even k.A.
    EXPECT_EQ(store.GetString("P_Nachname", "missing"), "missing");
}

TEST_F(ProfilBearbeitenTest, TheBackKeyLeavesTheEditScreenForTheViewKeepingWhatWasTyped) {
    Start();
    OpenProfilBearbeiten();
    Type("ProfilBearbeiten/txtNachname", "Huber");
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
    // The control and the store differ from here on: the typed name is still on the screen, but
    // its key was never written.
    EXPECT_EQ(Text("ProfilBearbeiten/txtNachname"), "Huber");
    EXPECT_EQ(store.GetString("P_Nachname", "missing"), "missing");
}

} // namespace
