/*
 * Checks how StorageController stores the profile and the illness, allergy and medication entries
 * that belong to it. The profile's texts go under fixed "P_" keys, while entries are kept one by
 * one, with a key list for each kind and a value under each name. LoadProfile brings both
 * together, but SaveProfile writes the texts alone. A typed suite runs the same tests for the
 * three entry kinds through small adapter structs that give their functions common names.
 */
#include "StorageFixture.h"

#include <functional>
#include <string_view>

namespace {

using Names = std::vector<std::string>;

class ProfilStorageTest : public StorageTest {};

// Pairs each storage key with its Profil member so that tests can loop over the fields. The order
// of the rows is also the order of the text lists below, so a new row needs a text at the same
// place in each of them and a higher count where 15 is written.
const std::vector<std::pair<std::string, std::string Profil::*>> ProfilKeys = {
    {"P_Vorname", &Profil::Vorname},
    {"P_Nachname", &Profil::Nachname},
    {"P_Strasse", &Profil::Strasse},
    {"P_Postleitzahl", &Profil::Postleitzahl},
    {"P_Ort", &Profil::Ort},
    {"P_Geschlecht", &Profil::Geschlecht},
    {"P_Geburtstag", &Profil::Geburtstag},
    {"P_Groesse", &Profil::Groesse},
    {"P_Gewicht", &Profil::Gewicht},
    {"P_Krankenversicherungsnummer", &Profil::Krankenversicherungsnummer},
    {"P_Blutgruppe", &Profil::Blutgruppe},
    {"P_Rhesusfaktor", &Profil::Rhesusfaktor},
    {"P_IstOrganspender", &Profil::IstOrganspender},
    {"P_IstSchwanger", &Profil::IstSchwanger},
    {"P_LetzteTetanusImpfung", &Profil::LetzteTetanusImpfung},
};

// Reads the fields in the order of ProfilKeys, which lets a whole profile be compared with a plain
// list of texts.
std::vector<std::string> TextsOf(const Profil& profil) {
    std::vector<std::string> texts;
    for (const auto& [key, text] : ProfilKeys)
        texts.push_back(profil.*text);
    return texts;
}

TEST_F(ProfilStorageTest, EmptyStoreGivesNothingGivenAndNoLists) {
    const auto profil = StorageController::LoadProfile();
    // One text for each of the 15 rows in ProfilKeys. A field without a stored value loads as
    // "k.A.", not as empty text.
    EXPECT_EQ(TextsOf(profil), std::vector<std::string>(15, "k.A."));
    EXPECT_EQ(profil.Krankheiten, std::nullopt);
    EXPECT_EQ(profil.Allergien, std::nullopt);
    EXPECT_EQ(profil.Medikamente, std::nullopt);
}

TEST_F(ProfilStorageTest, SaveWritesEveryFieldUnderItsKeyAndAnEmptyOneAsNothingGiven) {
    // The fifth text, index 4, is left empty and belongs to P_Ort. In the expected list "k.A."
    // stands at that index, and the other texts are unchanged.
    const std::vector<std::string> texts = {
        "Anna",       "Huber", "Linzer Gasse 3", "5020", "",     "weiblich", "01.02.1980", "170", "60",
        "1234010280", "A",     "positiv",        "Ja",   "Nein", "2019"};
    Profil profil;
    // The indexing binds tighter than ".*", so this writes through the member pointer of row i:
    // texts[3], "5020", goes to Postleitzahl. Both lists must have the same length.
    for (std::size_t i = 0; i < ProfilKeys.size(); ++i)
        profil.*ProfilKeys[i].second = texts[i];
    // Set on purpose although it must not be stored: the checks below look for both its key list
    // and its value.
    profil.Krankheiten = std::vector<Krankheit>{{"Asthma", "2010", "behandelt"}};
    StorageController::SaveProfile(profil);

    const std::vector<std::string> expected = {
        "Anna",       "Huber", "Linzer Gasse 3", "5020", "k.A.", "weiblich", "01.02.1980", "170", "60",
        "1234010280", "A",     "positiv",        "Ja",   "Nein", "2019"};
    for (std::size_t i = 0; i < ProfilKeys.size(); ++i)
        EXPECT_EQ(Stored(ProfilKeys[i].first), expected[i]) << ProfilKeys[i].first;
    // Entries are stored one by one, never with the profile.
    EXPECT_FALSE(store->HasKey("K_Keys"));
    EXPECT_FALSE(store->HasKey("Asthma"));

    const auto loaded = StorageController::LoadProfile();
    // Ort comes back as "k.A." and not as the empty text it was saved with, so the loaded profile
    // is compared with expected and not with texts.
    EXPECT_EQ(TextsOf(loaded), expected);
    EXPECT_EQ(loaded.Krankheiten, std::nullopt);
}

TEST_F(ProfilStorageTest, LoadGathersTheThreeEntryLists) {
    ASSERT_TRUE(StorageController::SaveKrankheit({"Asthma", "2010", "behandelt"}));
    ASSERT_TRUE(StorageController::SaveMedikament({"Ibuprofen", "400 mg", "bei Bedarf"}));
    ASSERT_TRUE(StorageController::SaveMedikament({"Salbutamol", "Spray", "täglich"}));

    auto profil = StorageController::LoadProfile();
    EXPECT_EQ(Describe(profil.Krankheiten), (Names{"Asthma | 2010 | behandelt"}));
    // No allergy was saved, so there is no list, while the two other kinds are filled. The three
    // lists load independently of each other.
    EXPECT_EQ(Describe(profil.Allergien), std::nullopt);
    EXPECT_EQ(Describe(profil.Medikamente),
              (Names{"Ibuprofen | 400 mg | bei Bedarf", "Salbutamol | Spray | täglich"}));

    // Deleting goes by Bezeichnung alone, so the other fields may stay empty.
    StorageController::DeleteMedikament({"Ibuprofen", "", ""});
    StorageController::DeleteMedikament({"Salbutamol", "", ""});
    EXPECT_EQ(Stored("M_Keys"), "");
    profil = StorageController::LoadProfile();
    // The key list still exists as empty text, yet the profile shows no list, just as if no
    // medication had ever been saved.
    EXPECT_EQ(Describe(profil.Medikamente), std::nullopt);
    EXPECT_EQ(Describe(profil.Krankheiten), (Names{"Asthma | 2010 | behandelt"}));
}

TEST_F(ProfilStorageTest, EntryRefusalsWriteNothing) {
    ASSERT_TRUE(StorageController::SaveKrankheit({"Asthma", "2010", "behandelt"}));
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    // Taken after the two saves, so it already holds the names Asthma and Mama that the cases run
    // into.
    const auto before = store->Entries();

    // Each change is wrapped in a function so that it runs inside the loop, under its own title
    // and right before the comparison, and not while the table is being built.
    const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
        {"allergy named like an illness",
         [] {
             return StorageController::SaveAllergie({"Asthma", "", "", ""});
         }},
        {"medication named like a contact",
         [] {
             return StorageController::SaveMedikament({"Mama", "", ""});
         }},
        {"illness named like a profile key",
         [] {
             return StorageController::SaveKrankheit({"P_Ort", "", ""});
         }},
        {"illness named like its key list",
         [] {
             return StorageController::SaveKrankheit({"K_Keys", "", ""});
         }},
        {"empty name",
         [] {
             return StorageController::SaveAllergie({"", "Niesen", "", ""});
         }},
        {"rename onto a contact",
         [] {
             // The new record comes first. Asthma exists and could be renamed, so the refusal is
             // due to Mama being taken by a contact.
             return StorageController::UpdateKrankheit({"Mama", "2010", ""}, {"Asthma", "2010", ""});
         }},
        {"rename of an unknown entry",
         [] {
             return StorageController::UpdateAllergie({"Nuss", "", "", ""}, {"Pollen", "", "", ""});
         }},
        {"illness updated as an allergy",
         [] {
             // Asthma has a value, but as an illness. It is not in the allergies' key list, so
             // there is nothing to update for this kind.
             return StorageController::UpdateAllergie({"Asthma", "", "", ""}, {"Asthma", "", "", ""});
         }},
    };
    for (const auto& [title, change] : cases) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(change());
        EXPECT_EQ(store->Entries(), before);
    }
}

// People write "," and ";" in names and fields: stored, listed, renamed, deleted and backed up exactly.
// Every key list and value written before reads as it did, also one that holds the escape character.
TEST_F(ProfilStorageTest, SeparatorsAndTheEscapeCharacterAreKeptExactly) {
    const Medikament tamsulosin{"Tamsulosin 0,4 mg", "Kapsel; retard", "1x täglich, abends"};
    // The third field holds backslashes followed by k and s as ordinary characters, in a record
    // that also has separators. They must come back unchanged beside them.
    const Allergie nuss{"Nuss; Erdnuss", "Atemnot; Schwellung", "C:\\\\k \\s", "stark"};
    const Allergie pollen{"Pollen", "\\", "", ""};
    // Written before: plain key lists and values that hold the escape character.
    store->SetString("Al_Keys", "Gr\\ser");
    store->SetString("Gr\\ser", "Gr\\ser;\\s;\\k\\;");
    store->SetString("K_Keys", "Asthma\\k");
    // The second field ends in a backslash directly before ";", so it must load as "seit 2010\"
    // and must not swallow "in Behandlung".
    store->SetString("Asthma\\k", "Asthma\\k;seit 2010\\;in Behandlung");
    store->Flush();
    ASSERT_TRUE(StorageController::SaveMedikament(tamsulosin));
    ASSERT_TRUE(StorageController::SaveAllergie(nuss));
    ASSERT_TRUE(StorageController::SaveAllergie(pollen));
    // Listed as plain text, this name would read as two, "Huber" and " Nachbar".
    const AngehoerigerKontakt huber("Huber, Nachbar", "0664 1");
    ASSERT_TRUE(StorageController::Save(&huber));

    // Runs once on the fresh store and once after the backup. A failing ASSERT in it leaves just
    // the lambda, not the test.
    const auto check = [&] {
        const auto medikamente = StorageController::LoadMedikamente();
        ASSERT_TRUE(medikamente.has_value());
        ASSERT_EQ(medikamente->size(), 1u);
        EXPECT_EQ((*medikamente)[0].Bezeichnung, tamsulosin.Bezeichnung);
        EXPECT_EQ((*medikamente)[0].Beschreibung, tamsulosin.Beschreibung);
        EXPECT_EQ((*medikamente)[0].Einnahmehaeufigkeit, tamsulosin.Einnahmehaeufigkeit);
        const auto allergien = StorageController::LoadAllergien();
        ASSERT_TRUE(allergien.has_value());
        // Gr\ser was listed beforehand, and the two saved allergies are appended behind it, so the
        // indexes below follow that order.
        ASSERT_EQ(allergien->size(), 3u);
        EXPECT_EQ((*allergien)[0].Bezeichnung, "Gr\\ser");
        EXPECT_EQ((*allergien)[0].Symptome, "\\s");
        EXPECT_EQ((*allergien)[0].Reaktion, "\\k\\");
        EXPECT_EQ((*allergien)[1].Bezeichnung, nuss.Bezeichnung);
        EXPECT_EQ((*allergien)[1].Symptome, nuss.Symptome);
        EXPECT_EQ((*allergien)[1].Reaktion, nuss.Reaktion);
        EXPECT_EQ((*allergien)[2].Symptome, "\\");
        const auto krankheiten = StorageController::LoadKrankheiten();
        ASSERT_TRUE(krankheiten.has_value());
        ASSERT_EQ(krankheiten->size(), 1u);
        EXPECT_EQ((*krankheiten)[0].Bezeichnung, "Asthma\\k");
        EXPECT_EQ((*krankheiten)[0].Seit, "seit 2010\\");
        const auto angehoerige = StorageController::LoadAngehoerige();
        ASSERT_TRUE(angehoerige.has_value());
        EXPECT_EQ((*angehoerige)[0].Name, "Huber, Nachbar");
    };
    check();
    // The plain texts stay as they were stored.
    EXPECT_EQ(store->GetString("Asthma\\k"), "Asthma\\k;seit 2010\\;in Behandlung");
    // A field with a backslash but no separator in the record is stored as it is: Pollen, one
    // backslash and two empty fields give Pollen;\;;.
    EXPECT_EQ(store->GetString("Pollen"), "Pollen;\\;;");

    // A name holding a separator is still one key: taken is taken.
    EXPECT_FALSE(StorageController::SaveKrankheit({"Tamsulosin 0,4 mg", "", ""}));
    EXPECT_TRUE(StorageController::IsNameTaken("Huber, Nachbar"));

    // Through a backup and back.
    const auto backup = StorageController::ExportBackup();
    // Empties the store first, so what check finds afterwards can come from the backup alone.
    StorageController::ResetAll();
    // The import returns an optional, and no value stands for success.
    ASSERT_EQ(StorageController::ImportBackup(backup), std::nullopt);
    check();

    // Renamed in place and deleted, the others keep their places.
    ASSERT_TRUE(StorageController::UpdateAllergie({"Nuss, Mandel; Pistazie", "", "", ""}, nuss));
    ASSERT_TRUE(StorageController::DeleteAllergie(pollen));
    const auto allergien = StorageController::LoadAllergien();
    ASSERT_TRUE(allergien.has_value());
    ASSERT_EQ(allergien->size(), 2u);
    EXPECT_EQ((*allergien)[0].Bezeichnung, "Gr\\ser");
    EXPECT_EQ((*allergien)[1].Bezeichnung, "Nuss, Mandel; Pistazie");
}

// The three entry kinds share one storage scheme; each kind brings its list key, a record whose
// second field varies and that record's stored text.
struct KrankheitKind {
    static constexpr std::string_view listKey = "K_Keys";
    static Krankheit Make(std::string name, std::string detail) { return {name, detail, "behandelt"}; }
    // Joins the text by hand instead of asking the controller, so the expected value is
    // independent of the code under test. It holds only for names and details without separators:
    // "Erste" and "x" give "Erste;x;behandelt".
    static std::string StoredText(const std::string& name, const std::string& detail) {
        return name + ";" + detail + ";behandelt";
    }
    // Function pointers under names that each kind repeats, so that a test can write
    // TypeParam::Save for any of them. The auto type needs a function without overloads.
    static constexpr auto Save = &StorageController::SaveKrankheit;
    static constexpr auto Update = &StorageController::UpdateKrankheit;
    static constexpr auto Delete = &StorageController::DeleteKrankheit;
    static constexpr auto Load = &StorageController::LoadKrankheiten;
};

struct AllergieKind {
    static constexpr std::string_view listKey = "Al_Keys";
    // An allergy has four fields, so two of them are fixed here. The order must match StoredText:
    // "Zweite" and "neu" give "Zweite;neu;Schwellung;stark".
    static Allergie Make(std::string name, std::string detail) {
        return {name, detail, "Schwellung", "stark"};
    }
    static std::string StoredText(const std::string& name, const std::string& detail) {
        return name + ";" + detail + ";Schwellung;stark";
    }
    static constexpr auto Save = &StorageController::SaveAllergie;
    static constexpr auto Update = &StorageController::UpdateAllergie;
    static constexpr auto Delete = &StorageController::DeleteAllergie;
    static constexpr auto Load = &StorageController::LoadAllergien;
};

struct MedikamentKind {
    static constexpr std::string_view listKey = "M_Keys";
    // The detail lands in Beschreibung, and the fixed "morgens" shows whether the field after it
    // survives an update.
    static Medikament Make(std::string name, std::string detail) { return {name, detail, "morgens"}; }
    static std::string StoredText(const std::string& name, const std::string& detail) {
        return name + ";" + detail + ";morgens";
    }
    static constexpr auto Save = &StorageController::SaveMedikament;
    static constexpr auto Update = &StorageController::UpdateMedikament;
    static constexpr auto Delete = &StorageController::DeleteMedikament;
    static constexpr auto Load = &StorageController::LoadMedikamente;
};

template <typename Kind> class EntryStorageTest : public StorageTest {
protected:
    // The detail "x" is what later tests expect in the stored text. A failing ASSERT ends this
    // helper but not the test that called it.
    void SaveThree() {
        for (const auto* name : {"Erste", "Zweite", "Dritte"})
            ASSERT_TRUE(Kind::Save(Kind::Make(name, "x")));
    }
    // StorageTest does not depend on Kind, so Stored is found here without "this->". The test
    // bodies derive from a class that depends on the type and need it.
    std::string KeyList() { return Stored(Kind::listKey); }
};

// No name generator: CMake's test discovery reads the kind from the numbered suite ("<…KrankheitKind>")
// and garbles a suite named otherwise.
using EntryKinds = testing::Types<KrankheitKind, AllergieKind, MedikamentKind>;
TYPED_TEST_SUITE(EntryStorageTest, EntryKinds);

TYPED_TEST(EntryStorageTest, SaveAppendsAndLoadReadsInOrderOfSaving) {
    this->SaveThree();
    EXPECT_EQ(this->KeyList(), "Erste,Zweite,Dritte");
    EXPECT_EQ(this->Stored("Zweite"), TypeParam::StoredText("Zweite", "x"));
    EXPECT_EQ(Describe(TypeParam::Load()),
              (Names{Describe(TypeParam::Make("Erste", "x")), Describe(TypeParam::Make("Zweite", "x")),
                     Describe(TypeParam::Make("Dritte", "x"))}));
}

TYPED_TEST(EntryStorageTest, UpdateRewritesTheValueAndRenamesInPlace) {
    this->SaveThree();
    // With the name unchanged the list must stay as it is, and just the value goes from "x" to
    // "neu".
    EXPECT_TRUE(TypeParam::Update(TypeParam::Make("Zweite", "neu"), TypeParam::Make("Zweite", "x")));
    EXPECT_EQ(this->KeyList(), "Erste,Zweite,Dritte");
    EXPECT_EQ(this->Stored("Zweite"), TypeParam::StoredText("Zweite", "neu"));

    // Renaming the middle entry shows that the new name takes the old place and is not appended.
    EXPECT_TRUE(TypeParam::Update(TypeParam::Make("Andere", "neu"), TypeParam::Make("Zweite", "neu")));
    EXPECT_EQ(this->KeyList(), "Erste,Andere,Dritte");
    EXPECT_EQ(this->Stored("Andere"), TypeParam::StoredText("Andere", "neu"));
    EXPECT_FALSE(this->store->HasKey("Zweite"));

    // Onto a name of its own kind: no name twice in the list, no value replaced.
    const auto before = this->store->Entries();
    EXPECT_FALSE(TypeParam::Update(TypeParam::Make("Erste", "z"), TypeParam::Make("Dritte", "x")));
    EXPECT_EQ(this->store->Entries(), before);
}

TYPED_TEST(EntryStorageTest, DeletingTheLastEntryLeavesAnEmptyListAndLoadsNoList) {
    this->SaveThree();
    // The detail differs from the stored "x", and the entry is still deleted, because the name
    // alone decides.
    TypeParam::Delete(TypeParam::Make("Zweite", "egal"));
    EXPECT_EQ(this->KeyList(), "Erste,Dritte");
    EXPECT_FALSE(this->store->HasKey("Zweite"));
    TypeParam::Delete(TypeParam::Make("Erste", "egal"));
    TypeParam::Delete(TypeParam::Make("Dritte", "egal"));
    // Tells an emptied list from a deleted one: the key itself must still be there.
    EXPECT_TRUE(this->store->HasKey(TypeParam::listKey));
    EXPECT_EQ(this->KeyList(), "");
    EXPECT_EQ(Describe(TypeParam::Load()), std::nullopt);
}

TYPED_TEST(EntryStorageTest, StoredTextWithMissingFieldsOrValuesStillLoads) {
    // Kurz has a name and no further fields, Weg has no value and is left out, and Voll has one
    // field too many, which is ignored.
    this->store->SetString(TypeParam::listKey, "Kurz,Weg,Voll");
    this->store->SetString("Kurz", "Kurz");
    this->store->SetString("Voll", TypeParam::StoredText("Voll", "y") + ";mehr");
    // Make would fill in fixed texts such as "behandelt", so the expected record is built empty
    // and given just its name. The decltype yields the record type of the current kind.
    decltype(TypeParam::Make("", "")) kurz{};
    kurz.Bezeichnung = "Kurz";
    EXPECT_EQ(Describe(TypeParam::Load()), (Names{Describe(kurz), Describe(TypeParam::Make("Voll", "y"))}));
}

} // namespace
