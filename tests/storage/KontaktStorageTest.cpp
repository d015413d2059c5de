/*
 * Checks how StorageController keeps contacts in a key-value store by comparing the raw stored
 * texts and the loaded records after each call. Each kind of saved contact has a key list of names
 * joined by ",", "A_Keys" or "S_Keys", and each name is itself a key whose value holds the
 * record's fields joined by ";". Names therefore share one key space with fixed keys, profile keys
 * and medical entries, and the refusal tests rest on that. Those tests compare the whole store
 * with a snapshot taken in SetUp, so a partial write shows as well.
 */
#include "StorageFixture.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

using Names = std::vector<std::string>;

class KontaktStorageTest : public StorageTest {};

TEST_F(KontaktStorageTest, SaveAppendsToTheKeyListAndStoresTheValueUnderTheName) {
    const AngehoerigerKontakt mama("Mama", "06641234567");
    const AngehoerigerKontakt papa("Papa", "06647654321");
    // ASSERT rather than EXPECT: if the save fails, the texts compared below mean nothing and the
    // test stops here.
    ASSERT_TRUE(StorageController::Save(&mama));
    EXPECT_EQ(Stored("A_Keys"), "Mama");
    EXPECT_EQ(Stored("Mama"), "Mama;06641234567");
    ASSERT_TRUE(StorageController::Save(&papa));
    EXPECT_EQ(Stored("A_Keys"), "Mama,Papa");

    // Three fields give two ";" in the value, and the name goes to S_Keys, so the Angehörige
    // loaded below are still just Mama and Papa.
    const SonstigerKontakt taxi("Taxi", "0662 8111", "https://taxi.test");
    ASSERT_TRUE(StorageController::Save(&taxi));
    EXPECT_EQ(Stored("S_Keys"), "Taxi");
    EXPECT_EQ(Stored("Taxi"), "Taxi;0662 8111;https://taxi.test");

    EXPECT_EQ(Describe(StorageController::LoadAngehoerige()),
              (Names{"Mama | 06641234567", "Papa | 06647654321"}));
    EXPECT_EQ(Describe(StorageController::LoadSonstige()), (Names{"Taxi | 0662 8111 | https://taxi.test"}));
}

TEST_F(KontaktStorageTest, ANameListedWithoutAValueIsListedOnceWhenSaved) {
    // Papa is listed but has no value, so the name counts as free and Save accepts it. Appending
    // without looking at the list would give "Mama,Papa,Papa".
    store->SetString("A_Keys", "Mama,Papa");
    store->SetString("Mama", "Mama;1");
    store->Flush();
    const AngehoerigerKontakt papa("Papa", "2");
    ASSERT_TRUE(StorageController::Save(&papa));
    EXPECT_EQ(Stored("A_Keys"), "Mama,Papa");
    EXPECT_EQ(Describe(StorageController::LoadAngehoerige()), (Names{"Mama | 1", "Papa | 2"}));
}

// A deleted contact saved back at its old place: at the front, in the middle, at the end, and beyond
// the end of a list that has shrunk since.
TEST_F(KontaktStorageTest, SaveAtPutsTheNameAtItsPlaceInTheKeyList) {
    // The position counts from 0 in "Mama,Oma": 1 puts Papa between the two, 2 equals the length
    // and appends. 7 lies beyond the end and appends too instead of being refused.
    const std::vector<std::tuple<std::size_t, std::string>> cases = {
        {0, "Papa,Mama,Oma"}, {1, "Mama,Papa,Oma"}, {2, "Mama,Oma,Papa"}, {7, "Mama,Oma,Papa"}};
    for (const auto& [position, keyList] : cases) {
        SCOPED_TRACE(position);
        store->SetString("A_Keys", "Mama,Oma");
        store->SetString("Mama", "Mama;1");
        store->SetString("Oma", "Oma;3");
        // The round before stored Papa. SaveAt refuses a taken name, so without this delete the
        // second round would fail.
        store->DeleteKey("Papa");
        store->Flush();
        const AngehoerigerKontakt papa("Papa", "2");
        ASSERT_TRUE(StorageController::SaveAt(&papa, position));
        EXPECT_EQ(Stored("A_Keys"), keyList);
        EXPECT_EQ(Stored("Papa"), "Papa;2");
    }
    // Refused as Save refuses: the name is taken again.
    const AngehoerigerKontakt zweiterPapa("Papa", "9");
    // The other number, 9, would show up in the stored value if the refusal came after the write.
    EXPECT_FALSE(StorageController::SaveAt(&zweiterPapa, 0));
    EXPECT_EQ(Stored("Papa"), "Papa;2");
}

// One call of Update: alt is stored beforehand at its place in Mama, Papa, Oma, neu replaces it,
// and keyList is the text expected in A_Keys afterwards.
struct UpdateCase {
    std::string title;
    AngehoerigerKontakt alt;
    AngehoerigerKontakt neu;
    std::string keyList;
    // Keys that must be missing after the update. Empty when the name stays, because the value is
    // then overwritten under the same key.
    std::vector<std::string> keysGone;
};

TEST_F(KontaktStorageTest, UpdateKeepsThePlaceInTheList) {
    // The first case renames the middle element: deleting and appending instead of replacing in
    // place would give "Mama,Oma,Vater".
    const std::vector<UpdateCase> cases = {
        {"rename", {"Papa", "2"}, {"Vater", "22"}, "Mama,Vater,Oma", {"Papa"}},
        {"number only", {"Mama", "1"}, {"Mama", "11"}, "Mama,Papa,Oma", {}},
        {"first element", {"Mama", "1"}, {"Mutter", "1"}, "Mutter,Papa,Oma", {"Mama"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Names left by the case before, such as Oma, would make the saves below fail as taken.
        StorageController::ResetAll();
        for (const AngehoerigerKontakt& kontakt :
             {AngehoerigerKontakt("Mama", "1"), AngehoerigerKontakt("Papa", "2"),
              AngehoerigerKontakt("Oma", "3")})
            ASSERT_TRUE(StorageController::Save(&kontakt));

        // The new record comes first, the old one second. Swapped, the rename case would look for
        // Vater, which is not in the list.
        EXPECT_TRUE(StorageController::Update(&c.neu, &c.alt));
        EXPECT_EQ(Stored("A_Keys"), c.keyList);
        // The name is also the first field of the value, so a rename has to change both the key
        // and the text: "Vater" holds "Vater;22".
        EXPECT_EQ(Stored(c.neu.Name), c.neu.Name + ";" + c.neu.Telefonnummer);
        for (const auto& key : c.keysGone)
            EXPECT_FALSE(store->HasKey(key)) << key;
    }
}

TEST_F(KontaktStorageTest, UpdateOfASonstigerRewritesAllThreeFields) {
    // Each field differs from its counterpart in neu, and the web address goes from empty to
    // filled, so a field left at its old text is noticed.
    const SonstigerKontakt alt("Taxi", "0662 8111", "");
    const SonstigerKontakt neu("Funktaxi", "0662 8112", "https://taxi.test");
    ASSERT_TRUE(StorageController::Save(&alt));
    EXPECT_TRUE(StorageController::Update(&neu, &alt));
    EXPECT_EQ(Stored("S_Keys"), "Funktaxi");
    EXPECT_EQ(Stored("Funktaxi"), "Funktaxi;0662 8112;https://taxi.test");
    EXPECT_FALSE(store->HasKey("Taxi"));
}

TEST_F(KontaktStorageTest, DeleteDropsTheNameAndAnEmptiedListStaysAsEmptyText) {
    const AngehoerigerKontakt mama("Mama", "1");
    const AngehoerigerKontakt papa("Papa", "2");
    const AngehoerigerKontakt oma("Oma", "3");
    for (const auto* kontakt : {&mama, &papa, &oma})
        ASSERT_TRUE(StorageController::Save(kontakt));

    // The deletes take the middle of three, then the first of two, then the sole name left, so a
    // stray "," at either end or in an emptied list would show.
    StorageController::DeleteAngehoeriger(papa);
    EXPECT_EQ(Stored("A_Keys"), "Mama,Oma");
    EXPECT_FALSE(store->HasKey("Papa"));

    StorageController::DeleteAngehoeriger(mama);
    StorageController::DeleteAngehoeriger(oma);
    EXPECT_EQ(Stored("A_Keys"), "");
    // An emptied list text loads as no list at all, the same result as a list that was never
    // stored.
    EXPECT_EQ(StorageController::LoadAngehoerige(), std::nullopt);

    // A key list naming only missing values is a list, just an empty one.
    store->SetString("S_Keys", "Weg");
    // An optional without a value never equals an empty vector, so this passes only if a list
    // comes back.
    EXPECT_EQ(Describe(StorageController::LoadSonstige()), Names{});
}

TEST_F(KontaktStorageTest, DeleteSonstigerUsesItsOwnList) {
    const SonstigerKontakt taxi("Taxi", "1", "");
    const SonstigerKontakt arzt("Arzt", "2", "");
    const AngehoerigerKontakt mama("Mama", "3");
    // The element type is spelled out because the addresses have different pointer types, from
    // which a braced list cannot deduce one. Save receives the base type and still has to pick the
    // list by the kind of contact.
    for (const Kontakt* kontakt : std::initializer_list<const Kontakt*>{&taxi, &arzt, &mama})
        ASSERT_TRUE(StorageController::Save(kontakt));

    StorageController::DeleteSonstiger(taxi);
    EXPECT_EQ(Stored("S_Keys"), "Arzt");
    EXPECT_EQ(Stored("A_Keys"), "Mama");
    EXPECT_FALSE(store->HasKey("Taxi"));
}

// A store with an Angehöriger, a Sonstiger, an allergy and a selected region.
class FilledStoreTest : public StorageTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test compares with a
    // half-filled store. The snapshot has to come last, after the region is set.
    void SetUp() override {
        StorageTest::SetUp();
        const AngehoerigerKontakt mama("Mama", "1");
        const SonstigerKontakt taxi("Taxi", "2", "https://taxi.test");
        ASSERT_TRUE(StorageController::Save(&mama));
        ASSERT_TRUE(StorageController::Save(&taxi));
        ASSERT_TRUE(StorageController::SaveAllergie({"Pollen", "Niesen", "leicht", "mittel"}));
        StorageController::SetRegion("5");
        before = store->Entries();
    }

    // The store's entries at the end of SetUp. A refused call must leave the store equal to them,
    // key lists included.
    std::vector<std::pair<std::string, KeyValueStore::Value>> before;
};

// Returns the base type so that both kinds, a Notruf and a null pointer fit into one table. The
// table owns the records, and the tests pass on raw pointers from get().
std::shared_ptr<const Kontakt> Angehoeriger(std::string name, std::string telefonnummer) {
    return std::make_shared<AngehoerigerKontakt>(std::move(name), std::move(telefonnummer));
}

std::shared_ptr<const Kontakt> Sonstiger(std::string name, std::string telefonnummer, std::string webseite) {
    return std::make_shared<SonstigerKontakt>(std::move(name), std::move(telefonnummer), std::move(webseite));
}

TEST_F(FilledStoreTest, SaveRefusesTakenNamesAndWritesNothing) {
    // Two sorts of taken names: "Region" or "Pollen" already have a value in the store, while
    // "K_Keys" and "P_Ort" have none and are refused all the same. A mere look for an existing key
    // would let the second sort through. The last cases are refused for the record itself,
    // whatever the store holds.
    const std::vector<std::pair<std::string, std::shared_ptr<const Kontakt>>> cases = {
        {"a fixed key that is stored", Angehoeriger("Region", "1")},
        {"its own key list", Angehoeriger("A_Keys", "1")},
        {"a fixed key not stored yet", Sonstiger("K_Keys", "1", "")},
        {"a profile key not stored yet", Sonstiger("P_Ort", "1", "")},
        {"an allergy", Angehoeriger("Pollen", "1")},
        {"an Angehöriger", Sonstiger("Mama", "1", "")},
        {"a Sonstiger", Angehoeriger("Taxi", "1")},
        {"empty name", Angehoeriger("", "1")},
        {"a Notruf", std::make_shared<NotrufKontakt>("Bergwacht", "140")},
        {"no record", nullptr},
    };
    for (const auto& [title, kontakt] : cases) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(StorageController::Save(kontakt.get()));
        // Comparing the whole store also catches a name added to a key list without its value.
        EXPECT_EQ(store->Entries(), before);
    }
}

TEST_F(FilledStoreTest, UpdateRefusalsChangeNothing) {
    const auto mama = Angehoeriger("Mama", "1");
    const auto taxi = Sonstiger("Taxi", "2", "https://taxi.test");
    // Each tuple holds the title, the new record and the old one. Sonstiger("Mama") has a value
    // under its name, but the name is in A_Keys and not in S_Keys, so an existing key alone is not
    // enough for an update.
    const std::vector<std::tuple<std::string, std::shared_ptr<const Kontakt>, std::shared_ptr<const Kontakt>>>
        cases = {
            {"new name is a fixed key", Angehoeriger("Region", "1"), mama},
            {"new name is a Sonstiger", Angehoeriger("Taxi", "1"), mama},
            {"new name is an allergy", Angehoeriger("Pollen", "1"), mama},
            {"new name is a profile key not stored yet", Angehoeriger("P_Vorname", "1"), mama},
            {"old name not in the list", mama, Angehoeriger("Papa", "1")},
            {"old name only in the other list", taxi, Sonstiger("Mama", "1", "")},
            {"mixed kinds", taxi, mama},
            {"a Notruf", std::make_shared<NotrufKontakt>("Mama", "1"), mama},
            {"no new record", nullptr, mama},
            {"no old record", mama, nullptr},
        };
    for (const auto& [title, neu, alt] : cases) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(StorageController::Update(neu.get(), alt.get()));
        EXPECT_EQ(store->Entries(), before);
    }
}

TEST_F(KontaktStorageTest, NullMarkerAndEmptyWebAddressBothLoadAsEmpty) {
    const SonstigerKontakt taxi("Taxi", "0662 8111", "");
    ASSERT_TRUE(StorageController::Save(&taxi));
    EXPECT_EQ(Stored("Taxi"), "Taxi;0662 8111;");
    // Stores Gasnotruf and Vergiftungszentrale with "null" as web address, next to the Taxi value
    // that ends in an empty field.
    StorageController::CreateAndSaveSonstige();

    const auto sonstige = StorageController::LoadSonstige();
    ASSERT_TRUE(sonstige);
    // Finds a contact by its Name member. The name must be in the list, since the result is
    // dereferenced at once.
    const auto named = [&](const std::string& name) {
        return Describe(*std::ranges::find(*sonstige, name, &SonstigerKontakt::Name));
    };
    EXPECT_EQ(named("Taxi"), "Taxi | 0662 8111 | ");
    EXPECT_EQ(named("Gasnotruf"), "Gasnotruf | 128 | ");
    EXPECT_EQ(named("Vergiftungszentrale"), "Vergiftungszentrale | +4314064343 | ");
}

TEST_F(KontaktStorageTest, DefaultSonstigeAreStoredInTheirOrderWithTheConfiguredWebAddresses) {
    StorageController::CreateAndSaveSonstige();
    // The place in this list, counted from 0, is also the index into defaultSonstigeWebseiten:
    // Ärztenotdienst is second and uses [1], Rat auf Draht is eighth and uses [7].
    EXPECT_EQ(Stored("S_Keys"),
              "Apotheke,Ärztenotdienst,Bergrettung,ARBÖ,ÖAMTC,Gasnotruf,Vergiftungszentrale,Rat auf Draht");
    EXPECT_EQ(Stored("Apotheke"), "Apotheke;1455;https://apotheken.test/suche");
    EXPECT_EQ(Stored("Ärztenotdienst"), "Ärztenotdienst;141;" + settings.defaultSonstigeWebseiten[1]);
    EXPECT_EQ(Stored("Gasnotruf"), "Gasnotruf;128;null");
    EXPECT_EQ(Stored("Vergiftungszentrale"), "Vergiftungszentrale;+4314064343;null");
    EXPECT_EQ(Stored("Rat auf Draht"), "Rat auf Draht;147;" + settings.defaultSonstigeWebseiten[7]);

    const auto defaults = StorageController::GetDefaultSonstige();
    ASSERT_EQ(defaults.size(), 8u);
    EXPECT_EQ(Describe(defaults[0]), "Apotheke | 1455 | https://apotheken.test/suche");
    EXPECT_EQ(Describe(defaults[3]), "ARBÖ | 123 | " + settings.defaultSonstigeWebseiten[3]);
    EXPECT_EQ(Describe(defaults[4]), "ÖAMTC | 120 | " + settings.defaultSonstigeWebseiten[4]);
    // The template keeps the marker; only a load turns it into "".
    EXPECT_EQ(Describe(defaults[5]), "Gasnotruf | 128 | null");
}

TEST_F(KontaktStorageTest, DefaultsSkipANameTheUserAlreadyStored) {
    const SonstigerKontakt apotheke("Apotheke", "0662 123", "");
    ASSERT_TRUE(StorageController::Save(&apotheke));
    StorageController::CreateAndSaveSonstige();
    EXPECT_EQ(Stored("Apotheke"), "Apotheke;0662 123;");
    // Apotheke was stored first and is skipped, and the seven others are appended behind it, so
    // the list reads the same as without the user's entry.
    EXPECT_EQ(Stored("S_Keys"),
              "Apotheke,Ärztenotdienst,Bergrettung,ARBÖ,ÖAMTC,Gasnotruf,Vergiftungszentrale,Rat auf Draht");
}

TEST_F(KontaktStorageTest, NotrufeAreBuiltInWhateverTheStoreHolds) {
    const Names notrufe = {"Euronotruf 112 | 112", "Feuerwehr 122 | 122", "Polizei 133 | 133",
                           "Rettung 144 | 144"};
    EXPECT_EQ(Describe(StorageController::LoadNotrufe()), notrufe);
    // Both a value under a built-in name and its place in a key list must have no effect on the
    // numbers 112 to 144.
    store->SetString("Polizei 133", "Polizei 133;999");
    store->SetString("A_Keys", "Polizei 133");
    EXPECT_EQ(Describe(StorageController::LoadNotrufe()), notrufe);
}

TEST_F(KontaktStorageTest, StoredTextLoadsAsWritten) {
    // Weg has no value. It is skipped without ending the list, so three of the four names load.
    store->SetString("A_Keys", "Mama,Weg,Papa,Oma");
    store->SetString("Mama", "Mama;0664 1");
    store->SetString("Papa", "Papa");            // number missing
    store->SetString("Oma", "Omi;0664 3;extra"); // the value's name counts, further fields do not
    store->SetString("S_Keys", "Taxi,Bus");
    // The marker "null" is read as empty in the phone number too, not just in the web address.
    store->SetString("Taxi", "Taxi;null;null");
    store->SetString("Bus", "Bus;0662 4;");

    EXPECT_EQ(Describe(StorageController::LoadAngehoerige()),
              (Names{"Mama | 0664 1", "Papa | ", "Omi | 0664 3"}));
    EXPECT_EQ(Describe(StorageController::LoadSonstige()), (Names{"Taxi |  | ", "Bus | 0662 4 | "}));
}

TEST_F(FilledStoreTest, ResetAllDeletesEveryKeyAndLeavesTheCommitToTheCaller) {
    StorageController::ResetAll();
    EXPECT_TRUE(store->Entries().empty());
    // Equality with the snapshot also needs what SetUp stored to be committed already, although
    // SetUp itself calls no Flush. ResetAll empties just the working entries, and the Flush below
    // makes that lasting.
    EXPECT_EQ(CommittedEntries(), before);
    store->Flush();
    EXPECT_TRUE(CommittedEntries().empty());
}

} // namespace
