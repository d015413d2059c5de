#include "contacts/ContactScreenFixture.h"
#include "platform/sqlite/FaultyDisk.h"
#include "storage/BuiltInRegionen.h"
#include "storage/ProfilFields.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The last profile the profile screens were told of.
struct ProfilSeen {
    std::optional<Profil> last;
    void Updated(const Profil& profil) { last = profil; }
};

// The factory reset on the real main screen, from the menu, over a store a user has filled.
class WerkseinstellungenTest : public ContactScreenTest {
protected:
    static constexpr const char* ChosenRegion = "9";
    static constexpr const char* BannerFile = "Kavelin";

    // After a first start: three Angehörige, two own Sonstige, one default renamed and one deleted, a
    // filled profile with one entry of each kind, a region other than the first one chosen, and what
    // the exchange with the content server leaves.
    void FillStore() {
        store.SetInt(StoredKeys::IsFirstStart, 1);
        StorageController::SetupFirstStartIfNeccessary();
        for (const auto* name : {"Mama", "Papa", "Oma"}) {
            const AngehoerigerKontakt angehoeriger(name, "0664 1234567");
            ASSERT_TRUE(StorageController::Save(&angehoeriger));
        }
        for (const auto* name : {"Hausarzt", "Tierarzt"}) {
            const SonstigerKontakt sonstiger(name, "0662 111", "https://arzt.test");
            ASSERT_TRUE(StorageController::Save(&sonstiger));
        }
        const auto defaults = StorageController::GetDefaultSonstige();
        const SonstigerKontakt renamed("Meine Apotheke", defaults[0].Telefonnummer, defaults[0].Webseite);
        ASSERT_TRUE(StorageController::Update(&renamed, &defaults[0]));
        ASSERT_TRUE(StorageController::DeleteSonstiger(defaults[3]));
        Profil profil;
        for (const auto& field : ProfilFields)
            profil.*field.text = "gegeben";
        StorageController::SaveProfile(profil);
        ASSERT_TRUE(StorageController::SaveKrankheit({"Asthma", "2010", "behandelt"}));
        ASSERT_TRUE(StorageController::SaveAllergie({"Nüsse", "Atemnot", "stark", "hoch"}));
        ASSERT_TRUE(StorageController::SaveMedikament({"Salbutamol", "Spray", "bei Bedarf"}));
        StorageController::SetRegion(ChosenRegion);
        store.SetString(StoredKeys::UpdateNumber, "7");
        store.SetInt(StoredKeys::IsDownloadVerified, 1);
        store.SetInt(StoredKeys::IsRegionUploaded, 1);
        store.Flush();
        ASSERT_TRUE(platform.dataDirectory.WriteAtomically(BannerFile, "banner bytes"));
    }
    void Reset() {
        Tap("Main/btnMenu");
        Tap("Main/btnWerkseinstellungen");
        ASSERT_EQ(ShownPanels(), std::vector<std::string>{"Werkseinstellungen"});
        Tap("Werkseinstellungen/btnZuruecksetzen");
    }
    std::vector<std::string> DefaultNames() const {
        std::vector<std::string> names;
        for (const auto& sonstiger : StorageController::GetDefaultSonstige())
            names.push_back(sonstiger.Name);
        return names;
    }
    std::set<std::string> StoredKeys() {
        std::set<std::string> keys;
        for (const auto& [key, value] : store.Entries())
            keys.insert(key);
        return keys;
    }
};

TEST_F(WerkseinstellungenTest, AResetEmptiesTheListsRestoresTheDefaultsAndTellsTheProfileScreens) {
    FillStore();
    Start();
    ASSERT_EQ(Labels(AngehoerigeList).size(), 3u);
    ProfilSeen profil;
    EventController::ProfileUpdated.Subscribe(ProfilUpdatedEventHandler(&profil, &ProfilSeen::Updated));

    Reset();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_TRUE(IsActive("Main/txtKeineAngehoerigen"));
    // The renamed and the deleted default are back under their names, in their order.
    EXPECT_EQ(Labels(SonstigeList), DefaultNames());
    EXPECT_EQ(ObjectNames(SonstigeList), DefaultNames());
    ASSERT_TRUE(profil.last.has_value());
    for (const auto& field : ProfilFields)
        EXPECT_EQ(*profil.last.*field.text, "k.A.") << field.key;
    EXPECT_FALSE(profil.last->Krankheiten || profil.last->Allergien || profil.last->Medikamente);

    // The store holds the first-start content, the terms accepted and the chosen region; nothing else.
    std::set<std::string> expected = {"S_Keys", "Regionen",     "Inserenten",
                                      "Region", "IsFirstStart", "Nutzungsbedingungen"};
    for (const auto& name : DefaultNames())
        expected.insert(name);
    EXPECT_EQ(StoredKeys(), expected);
    EXPECT_EQ(store.GetInt(StoredKeys::Nutzungsbedingungen), 1);
    EXPECT_EQ(store.GetInt(StoredKeys::IsFirstStart, 1), 0);
    EXPECT_EQ(store.GetString(StoredKeys::Region), ChosenRegion);
    EXPECT_EQ(store.GetString(StoredKeys::Regionen), BuiltInRegionen);
    EXPECT_TRUE(platform.dataDirectory.Exists(BannerFile)) << "banner files are not the user's data";
}

TEST_F(WerkseinstellungenTest, TheNextStartShowsNoTermsAndKeepsTheChosenRegion) {
    FillStore();
    Start();
    Reset();
    Start();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_EQ(Labels(SonstigeList), DefaultNames());
    Tap("Main/btnRegionAuswaehlen");
    const auto& regionen = Get<DropDown>("RegionAuswaehlen/dropDownRegionen");
    ASSERT_FALSE(regionen.Options().empty());
    EXPECT_EQ(regionen.Options()[static_cast<std::size_t>(regionen.Value())], "Hof und Umgebung");
}

// A region from the content server stays chosen though the built-in list lacks it; until a start
// with a connection brings the server's list back, the app has no region to show: the banner bar shows
// the placeholder and the region selection offers the built-in list from its first region, which is
// stored only when the user saves it. A selection that names no stored region at all gives way to the
// first-start region.
TEST_F(WerkseinstellungenTest, ARegionFromTheServerStaysChosenAndAnUnknownOneGivesWay) {
    const struct {
        std::string regionen;
        std::string selected;
        std::string kept;
    } cases[] = {
        {std::string(BuiltInRegionen), "77", "5"},
        {"42,Salzkammergut (vom Server);5,Gmunden und Kirchdorf (Bezirke)", "42", "42"},
    };
    for (const auto& [regionen, selected, kept] : cases) {
        SCOPED_TRACE(selected);
        store.DeleteAll();
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store.SetInt(StoredKeys::IsFirstStart, 1);
        StorageController::SetupFirstStartIfNeccessary();
        StorageController::CreateRegionen(regionen);
        StorageController::SetRegion(selected);
        Start();
        Reset();
        EXPECT_EQ(store.GetString(StoredKeys::Region), kept);
    }
    // The next start, offline, after the server's region was kept.
    Start();
    EXPECT_EQ(PictureName("Main/imgAd"), "Ersatzwerbebanner");
    Tap("Main/btnRegionAuswaehlen");
    const auto& dropDown = Get<DropDown>("RegionAuswaehlen/dropDownRegionen");
    ASSERT_FALSE(dropDown.Options().empty());
    EXPECT_EQ(dropDown.Options()[static_cast<std::size_t>(dropDown.Value())],
              "Gmunden und Kirchdorf (Bezirke)");
    EXPECT_EQ(store.GetString(StoredKeys::Region), "42");
}

TEST_F(WerkseinstellungenTest, AbbrechenLeavesEverythingAsItWas) {
    FillStore();
    Start();
    const auto before = store.Entries();
    Tap("Main/btnMenu");
    Tap("Main/btnWerkseinstellungen");
    Tap("Werkseinstellungen/btnAbbrechen");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(AngehoerigeList).size(), 3u);
}

// The disk goes in front of SQLite before the fixture opens its store.
struct OnFaultyDisk {
    FaultyDisk disk;
};
class WerkseinstellungenOnFaultyDiskTest : public OnFaultyDisk, public WerkseinstellungenTest {};

TEST_F(WerkseinstellungenOnFaultyDiskTest, AResetTheDiskDoesNotTakeChangesNothingAndSaysWhy) {
    FillStore();
    Start();
    const auto before = store.Entries();
    const auto sonstigeBefore = Labels(SonstigeList);
    disk.Set(FaultyDisk::Fault::Full);
    Reset();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Werkseinstellungen"});
    EXPECT_EQ(Text("Werkseinstellungen/txtSpeicherFehler"), "Nicht gespeichert: kein Speicherplatz frei");
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(AngehoerigeList).size(), 3u);
    EXPECT_EQ(Labels(SonstigeList), sonstigeBefore);

    disk.Set(FaultyDisk::Fault::None);
    Tap("Werkseinstellungen/btnZuruecksetzen");
    EXPECT_EQ(Text("Werkseinstellungen/txtSpeicherFehler"), "");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    EXPECT_EQ(Labels(SonstigeList), DefaultNames());
}

} // namespace
