/*
 * Checks the region list, the selected region, the advertiser list and the setup on first start.
 * Both lists are single texts, under "Regionen" and "Inserenten", with ";" between records and ","
 * between fields. They are stored exactly as given, and loading drops incomplete records. Deleting
 * the advertisers also removes their banner files, which the tests follow through the fixture's
 * dataDirectory.
 */
#include "StorageFixture.h"

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

class RegionStorageTest : public StorageTest {};

TEST_F(RegionStorageTest, FirstStartStoresTheBuiltInListsAndSelectsTheFirstRegion) {
    StorageController::SetupFirstStartIfNeccessary();

    // The list is sorted by name and not by number, so its first record is region 5, and that one
    // becomes the selected region.
    EXPECT_EQ(Stored("Regionen"),
              "5,Gmunden und Kirchdorf (Bezirke);11,Grieskirchen und Eferding (Bezirke);9,Hof und Umgebung;"
              "13,Kufstein;8,Lungau;2,Oberndorf und Umgebung;12,Pinzgau;7,Pongau;3,Seekirchen und Umgebung;"
              "1,Stadt Salzburg und angrenzende Gemeinden;6,Tennengau;4,Vöcklabruck (Bezirk);10,Wels und "
              "Wels-Land");
    const auto regionen = StorageController::LoadRegionen();
    ASSERT_EQ(regionen.size(), 13u);
    EXPECT_EQ(Describe(regionen.front()), "5 | Gmunden und Kirchdorf (Bezirke)");
    EXPECT_EQ(Describe(regionen[11]), "4 | Vöcklabruck (Bezirk)");
    EXPECT_EQ(Describe(regionen.back()), "10 | Wels und Wels-Land");
    EXPECT_EQ(Stored("Region"), "5");
    const auto region = StorageController::LoadRegion();
    ASSERT_TRUE(region);
    EXPECT_EQ(Describe(*region), Describe(regionen.front()));
    // The fallback of 1 makes a missing key fail here as well.
    EXPECT_EQ(store->GetInt("IsFirstStart", 1), 0);
    EXPECT_EQ(Describe(StorageController::LoadSonstige()).value_or(Names{}).size(), 8u);

    const auto inserenten = StorageController::LoadInserenten();
    ASSERT_EQ(inserenten.size(), 13u);
    for (std::size_t i = 0; i < inserenten.size(); ++i) {
        EXPECT_EQ(Describe(inserenten[i]),
                  "1 | " + std::to_string(i + 1) + " | Kavelin | 00431111222333 | https://maker.test");
        // The records differ in their second field, 1 to 13, and still count as equal, so Equals
        // does not look at the region number.
        EXPECT_TRUE(inserenten[i].Equals(inserenten.front()));
    }
    std::string inserentenText;
    for (int regionNumber = 1; regionNumber <= 13; ++regionNumber)
        inserentenText += "1," + std::to_string(regionNumber) + ",Kavelin,00431111222333,https://maker.test;";
    EXPECT_EQ(Stored("Inserenten"), inserentenText);
}

TEST_F(RegionStorageTest, SecondFirstStartChangesNothing) {
    StorageController::SetupFirstStartIfNeccessary();
    // The three changes touch the selected region, a default contact and the advertisers, each of
    // which a repeated setup would put back.
    StorageController::SetRegion("13");
    StorageController::DeleteSonstiger({"Apotheke", "", ""});
    StorageController::CreateInserenten("7,13,Bäcker,0662,https://b.test");
    const auto before = store->Entries();

    StorageController::SetupFirstStartIfNeccessary();
    EXPECT_EQ(store->Entries(), before);
}

TEST_F(RegionStorageTest, FirstStartAfterAFactoryResetStoresTheBuiltInListsAgain) {
    StorageController::SetupFirstStartIfNeccessary();
    const auto firstStart = store->Entries();
    StorageController::SetRegion("13");
    // Also deletes the IsFirstStart mark, without which the next call sets up the store as on the
    // first start.
    StorageController::ResetAll();
    StorageController::SetupFirstStartIfNeccessary();
    EXPECT_EQ(store->Entries(), firstStart);
}

TEST_F(RegionStorageTest, RegionListTextLoadsItemByItemSkippingThoseWithoutComma) {
    // A comma is what makes an item count: "kaputt" is dropped, while ",Ohne Id" and "7," load
    // with an empty part. Line breaks around an item are cut off.
    const std::vector<std::pair<std::string, Names>> cases = {
        {"", {}},
        {"13,Kufstein", {"13 | Kufstein"}},
        {"5,Pongau;", {"5 | Pongau"}},
        {"5,Pongau;;kaputt;6,Tennengau", {"5 | Pongau", "6 | Tennengau"}},
        {"5,Pongau;\n", {"5 | Pongau"}},
        {"5,Pongau;\r\n6,Tennengau\r\n", {"5 | Pongau", "6 | Tennengau"}},
        {"5,Pongau\n;\n11,Lungau;", {"5 | Pongau", "11 | Lungau"}},
        {",Ohne Id;7,", {" | Ohne Id", "7 | "}},
    };
    for (const auto& [text, regionen] : cases) {
        SCOPED_TRACE(text);
        StorageController::CreateRegionen(text);
        EXPECT_EQ(Stored("Regionen"), text);
        EXPECT_EQ(Describe(StorageController::LoadRegionen()), regionen);
    }
}

TEST_F(RegionStorageTest, SelectedRegionMustBeInTheList) {
    // A missing value means that the key is not stored at all, unlike "", which stores an empty
    // id.
    struct Case {
        std::optional<std::string> regionen;
        std::optional<std::string> region;
        std::optional<std::string> expected;
    };
    // Ids are compared exactly: "6 " with its trailing space does not find region 6.
    const std::vector<Case> cases = {
        {"5,Pongau;6,Tennengau", "6", "6 | Tennengau"}, {"5,Pongau;6,Tennengau", std::nullopt, std::nullopt},
        {"5,Pongau;6,Tennengau", "99", std::nullopt},   {"5,Pongau;6,Tennengau", "", std::nullopt},
        {"5,Pongau;6,Tennengau", "6 ", std::nullopt},   {std::nullopt, "5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regionen.value_or("(no list)") + " / " + c.region.value_or("(none)"));
        // Cases without a list or region call no setter, so what the case before stored would
        // still count.
        StorageController::ResetAll();
        if (c.regionen)
            StorageController::CreateRegionen(*c.regionen);
        if (c.region)
            StorageController::SetRegion(*c.region);
        const auto region = StorageController::LoadRegion();
        EXPECT_EQ(region ? std::optional(Describe(*region)) : std::nullopt, c.expected);
    }
}

TEST_F(RegionStorageTest, DeleteRegionenRemovesTheList) {
    StorageController::CreateRegionen("5,Pongau");
    StorageController::DeleteRegionen();
    EXPECT_FALSE(store->HasKey("Regionen"));
    EXPECT_TRUE(StorageController::LoadRegionen().empty());
}

TEST_F(RegionStorageTest, AdvertiserListTextLoadsCompleteRecordsOnly) {
    // A record needs five fields, which may be empty. "2,5,Kurz,0662" has four and is dropped,
    // "3,6,Metzger,," has five and loads, and the sixth field of Lang is ignored.
    const std::vector<std::pair<std::string, Names>> cases = {
        {"", {}},
        {"1,5,Bäcker,0662 1,https://b.test;", {"1 | 5 | Bäcker | 0662 1 | https://b.test"}},
        {"1,5,Bäcker,0662 1,https://b.test;;2,5,Kurz,0662;3,6,Metzger,,;4,6,Lang,1,w,extra",
         {"1 | 5 | Bäcker | 0662 1 | https://b.test", "3 | 6 | Metzger |  | ", "4 | 6 | Lang | 1 | w"}},
        {"1,5,Bäcker,0662 1,https://b.test\r\n;\r\n2,6,Optik,1,w\n",
         {"1 | 5 | Bäcker | 0662 1 | https://b.test", "2 | 6 | Optik | 1 | w"}},
    };
    for (const auto& [text, inserenten] : cases) {
        SCOPED_TRACE(text);
        StorageController::CreateInserenten(text);
        EXPECT_EQ(Stored("Inserenten"), text);
        EXPECT_EQ(Describe(StorageController::LoadInserenten()), inserenten);
    }
}

TEST_F(RegionStorageTest, DeleteInserentenDeletesPlainBannerFilesThenTheList) {
    // A banner is named after its advertiser plus ".png". The file x.png would disappear if "../x"
    // were cut down to its last part.
    dataDirectory.files = {
        {"Bäcker.png", "png"}, {"Metzger.png", "png"}, {"Anderer.png", "png"}, {"x.png", "png"}};
    StorageController::CreateInserenten("1,5,Bäcker,1,w;2,5,Gärtner,1,w;3,5,Metzger,1,w;"
                                        "4,5,../x,1,w;5,5,a/b,1,w;6,5,..,1,w;7,5,,1,w");

    StorageController::DeleteInserenten();
    // Gärtner has no file and so is not among the deleted ones.
    EXPECT_EQ(dataDirectory.deleted, (Names{"Bäcker.png", "Metzger.png"}));
    EXPECT_EQ(dataDirectory.List(), (Names{"Anderer.png", "x.png"}));
    // Looks at each name the directory was asked about, not just at the deleted ones, so paths
    // such as "a/b" must not get that far.
    for (const auto& name : dataDirectory.namesSeen)
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    EXPECT_FALSE(store->HasKey("Inserenten"));

    // Without a list there is nothing to delete.
    dataDirectory.namesSeen.clear();
    StorageController::DeleteInserenten();
    EXPECT_TRUE(dataDirectory.namesSeen.empty());
}

} // namespace
