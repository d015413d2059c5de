/*
 * Exercises the profile's view, the entry lists it shares with the edit screen and the details
 * panels behind its rows. Values and entries normally go into the store before Start, which builds
 * the screens from them; entries stored later reach the lists when the edit screen is opened. The
 * cases follow the language switch through captions, choices and restarts, and compare the heights
 * of the lists with their number of rows. The details cases run once for each family of entries,
 * with panel and field names taken from the parameter.
 */
#include "ProfilScreenFixture.h"
#include "storage/ProfilFields.h"

namespace {

using ProfilViewTest = ProfilScreenFixture;

TEST_F(ProfilViewTest, TheMainScreensEntryOpensTheViewAndTheBackKeyLeadsHome) {
    Start();
    OpenProfil();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
}

TEST_F(ProfilViewTest, TheSheetShowsTheStoredFieldsAndKeineAngabeForEmptyNumbers) {
    // Ort and Postleitzahl are both stored empty to set the two kinds of label side by side: the
    // first stays empty and the second shows k.A. The values go straight into the store because a
    // save on the edit screen would have written k.A. for an empty input.
    const std::vector<std::pair<std::string, std::string>> stored = {{"P_Vorname", "Anna"},
                                                                     {"P_Nachname", "Huber"},
                                                                     {"P_Strasse", "Linzer Gasse 3"},
                                                                     {"P_Postleitzahl", ""},
                                                                     {"P_Ort", ""},
                                                                     {"P_Geschlecht", "weiblich"},
                                                                     {"P_Geburtstag", "1.2.1980"},
                                                                     {"P_Groesse", ""},
                                                                     {"P_Gewicht", "64"},
                                                                     {"P_Krankenversicherungsnummer", ""},
                                                                     {"P_Blutgruppe", "AB"},
                                                                     {"P_Rhesusfaktor", "negativ"},
                                                                     {"P_IstOrganspender", "ja"},
                                                                     {"P_IstSchwanger", "k.A."},
                                                                     {"P_LetzteTetanusImpfung", "2019"}};
    for (const auto& [key, value] : stored)
        store.SetString(key, value);
    Start();

    // The four numbers say "k.A." when empty; every other label shows its text as it is, also when empty.
    const std::vector<std::pair<std::string, std::string>> shown = {{"txtVorname", "Anna"},
                                                                    {"txtNachname", "Huber"},
                                                                    {"txtStrasse", "Linzer Gasse 3"},
                                                                    {"txtPostleitzahl", "k.A."},
                                                                    {"txtOrt", ""},
                                                                    {"txtGeschlecht", "weiblich"},
                                                                    {"txtGeburtstag", "1.2.1980"},
                                                                    {"txtGroesse", "k.A."},
                                                                    {"txtGewicht", "64"},
                                                                    {"txtKrankenversicherungsnummer", "k.A."},
                                                                    {"txtBlutgruppe", "AB"},
                                                                    {"txtRhesusfaktor", "negativ"},
                                                                    {"txtOrganspender", "ja"},
                                                                    {"txtSchwanger", "k.A."},
                                                                    {"txtLetzteTetanusImpfung", "2019"}};
    for (const auto& [label, text] : shown)
        EXPECT_EQ(Text("Profil/" + label), text) << label;
}

TEST_F(ProfilViewTest, TheEnglishSwitchShowsCaptionsAndChoicesInEnglishAndTypedTextAsTyped) {
    // The typed name ja equals a stored choice and must not become yes in English. A k.A. in the
    // typed field Ort does switch, to "not given".
    store.SetString("P_Vorname", "ja");
    store.SetString("P_Geschlecht", "männlich");
    store.SetString("P_Blutgruppe", "0");
    store.SetString("P_Rhesusfaktor", "positiv");
    store.SetString("P_IstSchwanger", "nein");
    store.SetString("P_Ort", "k.A.");
    Start();
    OpenProfil();
    struct Shown {
        std::string id;
        std::string deutsch;
        std::string english;
    };
    // One table serves both languages. Nothing is stored for Postleitzahl, and its k.A. has to
    // switch like a stored one. The last change reads "never" because no sheet has been saved
    // through the screen so far.
    const std::vector<Shown> shown = {
        {"txtVorname", "ja", "ja"},
        {"txtGeschlecht", "männlich", "male"},
        {"txtBlutgruppe", "0", "O"},
        {"txtRhesusfaktor", "positiv", "positive"},
        {"txtSchwanger", "nein", "no"},
        {"txtOrt", "k.A.", "not given"},
        {"txtPostleitzahl", "k.A.", "not given"},
        {"txtBeschriftungBlutgruppe", "Blutgruppe", "Blood group"},
        {"txtBeschriftungAllergien", "Allergien", "Allergies"},
        {"txtBeschriftungKeineEintraege", "Keine Einträge", "No entries"},
        {"txtBearbeiten", "Bearbeiten", "Edit"},
        {"txtNotfallkarte", "Notfallkarte erstellen", "Make emergency card"},
        {"txtZuletztAktualisiert", "Zuletzt aktualisiert: noch nie", "Last updated: never"},
        {"txtPruefenHinweis",
         "Ihre Daten wurden seit über einem Jahr nicht geändert. Bitte prüfen Sie, ob alles noch stimmt.",
         "This data has not been changed for over a year. Please check that it is still right."},
    };
    const auto expectAll = [&](bool isEnglish) {
        for (const auto& [id, deutsch, english] : shown)
            EXPECT_EQ(Text("Profil/" + id), isEnglish ? english : deutsch)
                << id << (isEnglish ? " in English" : "");
    };
    // Nothing is stored for the switch yet, so the view starts in German. The English round then
    // follows without a restart, which makes the labels change in place.
    expectAll(false);
    Switch("Profil/togEnglisch", true);
    expectAll(true);

    // A sheet saved while the view is in English is shown in English; the store keeps the German choice.
    OpenProfilBearbeiten();
    // Place 2 is weiblich in German and female in English. The place links the two, not the word.
    Choose("ProfilBearbeiten/txtGeschlecht", 2);
    Tap("ProfilBearbeiten/btnSpeichern");
    EXPECT_EQ(Text("Profil/txtGeschlecht"), "female");
    EXPECT_EQ(store.GetString("P_Geschlecht", ""), "weiblich");

    // The drop-down offered this group as the letter O during the save, yet the digit must stay in
    // the store.
    EXPECT_EQ(store.GetString("P_Blutgruppe", ""), "0");

    // Switching back has to show the choice just saved in English, not the männlich from the
    // start.
    Switch("Profil/togEnglisch", false);
    EXPECT_EQ(Text("Profil/txtGeschlecht"), "weiblich");
    EXPECT_EQ(Text("Profil/txtBeschriftungBlutgruppe"), "Blutgruppe");
}

// The switch is where the user left it at the next start, the data sheet in its language from the first
// frame; the choice survives a factory reset as the region does, and no entry can take its key.
TEST_F(ProfilViewTest, TheEnglishViewIsRememberedAcrossStarts) {
    // The group tells the language apart without a caption: 0 in German, O in English.
    store.SetString("P_Blutgruppe", "0");
    Start();
    EXPECT_FALSE(store.HasKey(StoredKeys::IsEnglischeAnsicht)) << "a German start writes nothing";
    OpenProfil();
    Switch("Profil/togEnglisch", true);
    // The fallback is the opposite of the expected value here and in the later reads, 0 where 1 is
    // expected and 1 where 0 is, so a missing key cannot pass for a stored one.
    EXPECT_EQ(store.GetInt(StoredKeys::IsEnglischeAnsicht, 0), 1);

    // A second Start on the same store stands for the next launch.
    Start();
    // The texts are read before the profile is opened, so they must be in English already when the
    // view first appears.
    EXPECT_TRUE(Get<Toggle>("Profil/togEnglisch").IsOn());
    EXPECT_EQ(Text("Profil/txtBlutgruppe"), "O");
    EXPECT_EQ(Text("Profil/txtBeschriftungBlutgruppe"), "Blood group");
    // An allergy with the name of this key would collide with the setting, so saving it has to
    // report failure.
    EXPECT_FALSE(StorageController::SaveAllergie({std::string(StoredKeys::IsEnglischeAnsicht), "", "", ""}));

    Tap("Main/btnMenu");
    Tap("Main/btnWerkseinstellungen");
    Tap("Werkseinstellungen/btnZuruecksetzen");
    EXPECT_EQ(store.GetInt(StoredKeys::IsEnglischeAnsicht, 0), 1);

    OpenProfil();
    Switch("Profil/togEnglisch", false);
    EXPECT_EQ(store.GetInt(StoredKeys::IsEnglischeAnsicht, 1), 0);
    // Switching off is remembered as a stored 0, and this start must come up in German again.
    Start();
    EXPECT_FALSE(Get<Toggle>("Profil/togEnglisch").IsOn());
    EXPECT_EQ(Text("Profil/txtBeschriftungBlutgruppe"), "Blutgruppe");
}

// An emptied input is stored as "k.A." and shown so at once, as after the next start; a sheet without a
// name is headed by the invitation to fill it in, never by "k.A. k.A.".
TEST_F(ProfilViewTest, AnEmptiedNameIsShownAsStoredAndTheHeadingInvitesToFillTheSheetIn) {
    const std::string invitation = "Noch kein Name eingetragen: „Bearbeiten“ füllt das Datenblatt aus.";
    // The store holds no name at all here, which has to give the same heading as two names of k.A.
    // at the end.
    Start();
    EXPECT_EQ(Text("Profil/txtName"), invitation);
    // These values bypass the edit screen, so another Start follows to bring them into the view.
    store.SetString("P_Vorname", "Anna");
    store.SetString("P_Nachname", "Huber");
    Start();
    EXPECT_EQ(Text("Profil/txtName"), "Anna Huber");
    OpenProfilBearbeiten();
    Type("ProfilBearbeiten/txtVorname", "");
    Tap("ProfilBearbeiten/btnSpeichern");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
    // One emptied field is read in three places: the store and the view's label hold k.A., while
    // the input on the edit screen stays empty.
    EXPECT_EQ(store.GetString("P_Vorname"), KeineAngabe);
    EXPECT_EQ(Text("Profil/txtVorname"), "k.A.");
    EXPECT_EQ(Text("Profil/txtName"), "Huber");
    EXPECT_EQ(Text("ProfilBearbeiten/txtVorname"), "");
    Tap("Profil/btnBearbeiten");
    Type("ProfilBearbeiten/txtNachname", "");
    Tap("ProfilBearbeiten/btnSpeichern");
    // Both names are now stored as k.A. The heading must treat them as missing, just as it left
    // the first name out when only Huber remained.
    EXPECT_EQ(Text("Profil/txtName"), invitation);
}

// Both screens lay out a list of n rows alike: content 160 n, sections 130 + 160 n on the view and
// 308 + 160 n on the edit screen, rows one below the other in key-list order.
TEST_F(ProfilViewTest, SectionsGrowWithTheirRowsOnBothScreens) {
    // With three rows the content is 3 * 160 = 480 high, the section 130 + 480 = 610 on the view
    // and 308 + 480 = 788 on the edit screen. With no row only the base height is left.
    const std::vector<std::vector<std::string>> cases = {{}, {"Asthma"}, {"Asthma", "Diabetes", "Gicht"}};
    for (const auto& names : cases) {
        for (const auto& name : names)
            StoreEntry(MedicalFamilies()[0], {name});
        Start();
        const auto n = static_cast<float>(names.size());
        for (const auto& [shown, base] :
             {std::pair{"Profil", 130.0f}, std::pair{"ProfilBearbeiten", 308.0f}}) {
            const auto content = Content(shown, MedicalFamilies()[0]);
            SCOPED_TRACE(content + " with " + std::to_string(names.size()));
            EXPECT_EQ(Labels(content), names);
            // The row objects bear the entry's name as well as showing it. Paths such as the one
            // used for each row below depend on that.
            EXPECT_EQ(ObjectNames(content), names);
            EXPECT_EQ(Height(content), 160 * n);
            EXPECT_EQ(Height(Section(shown, MedicalFamilies()[0])), base + 160 * n);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const auto& row = Get(content + "/" + names[i]).Rect();
                // Three rows stand at 0, 160 and 320, so each begins where the one before it ends.
                EXPECT_EQ(row.position, (Vector3{0, 160.0f * static_cast<float>(i), 0}));
                EXPECT_EQ(row.scale, (Vector3{1, 1, 1}));
            }
        }
        // The other lists are empty.
        EXPECT_EQ(Height(Section("Profil", MedicalFamilies()[1])), 130);
        EXPECT_EQ(Height(Section("ProfilBearbeiten", MedicalFamilies()[2])), 308);
        // The store outlives the round, and Asthma comes again in the next one. Without the
        // deletion, the lists would not start empty there.
        for (const auto& name : names)
            StorageController::DeleteKrankheit({name, "", ""});
    }
}

TEST_F(ProfilViewTest, TwoAllergiesMakeTheEditSection628High) {
    StoreEntry(MedicalFamilies()[1], {"Pollen"});
    StoreEntry(MedicalFamilies()[1], {"Nüsse"});
    Start();
    // Two rows give 308 + 2 * 160 = 628, so the allergies follow the same rule as the illnesses.
    EXPECT_EQ(Height(Section("ProfilBearbeiten", MedicalFamilies()[1])), 628);
    EXPECT_EQ(Height(Content("ProfilBearbeiten", MedicalFamilies()[1])), 320);
}

TEST_F(ProfilViewTest, EveryListEventRebuildsItsListOnceWhateverFiredItBefore) {
    StoreEntry(MedicalFamilies()[0], {"Asthma"});
    StoreEntry(MedicalFamilies()[2], {"Aspirin"});
    Start();
    // The illnesses are announced twice and the medications once, after Start has already built
    // the lists. A rebuild that added rows without removing the old ones would show Asthma more
    // than once.
    EventController::FireKrankheitenUpdated();
    EventController::FireKrankheitenUpdated();
    EventController::FireMedikamenteUpdated();
    Frame();
    for (const auto* shown : {"Profil", "ProfilBearbeiten"}) {
        EXPECT_EQ(Labels(Content(shown, MedicalFamilies()[0])), std::vector<std::string>{"Asthma"});
        EXPECT_EQ(Labels(Content(shown, MedicalFamilies()[2])), std::vector<std::string>{"Aspirin"});
    }
    // One row makes 130 + 160 = 290; the height must not grow with each event either.
    EXPECT_EQ(Height(Section("Profil", MedicalFamilies()[0])), 290);
}

// Opening the edit screen rebuilds both screens' lists from the store.
TEST_F(ProfilViewTest, OpeningTheEditScreenRebuildsTheListsFromTheStore) {
    Start();
    // The entry is stored after Start has built the lists, and the case fires no event. The check
    // after opening the view shows that this alone does not bring the new row in.
    StoreEntry(MedicalFamilies()[1], {"Pollen"});
    OpenProfil();
    EXPECT_EQ(Labels(Content("Profil", MedicalFamilies()[1])), std::vector<std::string>{});
    Tap("Profil/btnBearbeiten");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    // The view is hidden at this moment, but its list has to be rebuilt together with the one in
    // front.
    EXPECT_EQ(Labels(Content("Profil", MedicalFamilies()[1])), std::vector<std::string>{"Pollen"});
    EXPECT_EQ(Labels(Content("ProfilBearbeiten", MedicalFamilies()[1])), std::vector<std::string>{"Pollen"});
}

// Each case runs once per family. Its labels and inputs match by position and not by name: the
// illness typed into txtBehandlungsstatus is shown in txtBehandlungszustand, the third place in
// both lists.
class ProfilDetailsTest : public ProfilScreenFixture, public testing::WithParamInterface<MedicalFamily> {};

// A row of the view opens its entry's details; back and close lead to the view. The back key leaving
// only the view in front shows that the row reported the details panel's own screen number.
TEST_P(ProfilDetailsTest, ARowOpensItsEntrysDetailsWithEveryFieldAsStored) {
    const auto& family = GetParam();
    // Four texts suit the allergies, the family with the most inputs. The other two have three, so
    // the resize drops the last text and the list matches their labels one to one.
    std::vector<std::string> first = {"Erstes", "seit 2010", "mittel", "stark"};
    first.resize(family.inputs.size());
    StoreEntry(family, first);
    // Only the name is given; StoreEntry fills the remaining fields with empty texts.
    StoreEntry(family, {"Zweites"});
    Start();
    OpenProfil();

    Tap(Content("Profil", family) + "/Erstes");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.details});
    for (std::size_t i = 0; i < family.labels.size(); ++i)
        EXPECT_EQ(Text(family.details + "/" + family.labels[i]), first[i]) << family.labels[i];
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});

    // Empty fields give empty labels.
    Tap(Content("Profil", family) + "/Zweites");
    EXPECT_EQ(Text(family.details + "/txtBezeichnung"), "Zweites");
    // The panel showed Erstes just before, so its texts must be cleared and not left standing
    // where Zweites has none.
    for (std::size_t i = 1; i < family.labels.size(); ++i)
        EXPECT_EQ(Text(family.details + "/" + family.labels[i]), "") << family.labels[i];
    Tap(family.details + "/btnSchliessen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Profil"});
}

// The row's label is read at tap time, and the look-up is case-sensitive: a name that only differs in
// case finds nothing, and the details keep the entry shown before.
TEST_P(ProfilDetailsTest, ANameDifferingOnlyInCaseFindsNothing) {
    const auto& family = GetParam();
    StoreEntry(family, {"Pollen", "Niesen"});
    StoreEntry(family, {"Aspirin", "Kopf"});
    Start();
    OpenProfil();
    // Opening Aspirin first puts known texts into the details panel, so it can be seen later
    // whether a failed look-up leaves them alone.
    Tap(Content("Profil", family) + "/Aspirin");
    PressBack();
    // Only the label changes. The row object is still called Pollen, which is why the tap below
    // finds it, while the look-up gets pollen and no entry has that name.
    Get<TextLabel>(Content("Profil", family) + "/Pollen/Text").SetText("pollen");
    Tap(Content("Profil", family) + "/Pollen");
    // The details panel opens even though nothing was found.
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{family.details});
    EXPECT_EQ(Text(family.details + "/txtBezeichnung"), "Aspirin");
    // The second field is checked too, so the whole earlier entry is seen to remain and not just
    // its name.
    EXPECT_EQ(Text(family.details + "/" + family.labels[1]), "Kopf");
}

// The lambda names each run after its list, for example Krankheiten. GoogleTest needs these names
// to be unique and made of letters, digits or underscores, so a new family's list name has to fit
// that as well.
INSTANTIATE_TEST_SUITE_P(Families, ProfilDetailsTest, testing::ValuesIn(MedicalFamilies()),
                         [](const testing::TestParamInfo<MedicalFamily>& family) {
                             return family.param.list;
                         });

} // namespace
