/*
 * Compares the complete text of PrintStoredLists for an empty store and for a filled one.
 * PrintStoredLists gets only the stream, so its lists come from the same storage that the
 * StorageController calls fill.
 */
#include "apps/kavelin-sim/StoredLists.h"

#include "storage/StorageFixture.h"

#include <sstream>

namespace {

class StoredListsTest : public StorageTest {
protected:
    std::string Printed() {
        std::ostringstream out;
        PrintStoredLists(out);
        return out.str();
    }
};

// The two contact lists print (keine) when empty, while Regionen and Inserenten show just their
// heading.
TEST_F(StoredListsTest, AnEmptyStoreHasOnlyTheEmergencyServices) {
    EXPECT_EQ(Printed(), "Notrufe\n"
                         "  Euronotruf 112 | 112\n"
                         "  Feuerwehr 122 | 122\n"
                         "  Polizei 133 | 133\n"
                         "  Rettung 144 | 144\n"
                         "Angehörige\n"
                         "  (keine)\n"
                         "Sonstige\n"
                         "  (keine)\n"
                         "Regionen (gewählt: keine)\n"
                         "Inserenten\n");
}

TEST_F(StoredListsTest, EveryListInItsStoredOrderWithEmptyFieldsAsDashes) {
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    const AngehoerigerKontakt ohneNummer("Opa", "");
    const SonstigerKontakt hausarzt("Hausarzt", "", "https://hausarzt.example");
    const SonstigerKontakt gasnotruf("Gasnotruf", "128", "");
    // Saving through the base pointer keeps the kinds apart: the AngehoerigerKontakt objects land
    // under Angehörige with two columns, the SonstigerKontakt ones under Sonstige with three.
    for (const Kontakt* kontakt :
         std::initializer_list<const Kontakt*>{&mama, &ohneNummer, &hausarzt, &gasnotruf})
        ASSERT_TRUE(StorageController::Save(kontakt));
    StorageController::CreateRegionen("5,Gmunden und Kirchdorf (Bezirke);13,Kufstein");
    // The heading looks up the name for this id, so 13 prints as 13 Kufstein.
    StorageController::SetRegion("13");
    // Semicolons part the entries and commas the five fields: id, region, name, number and web
    // address. The second entry leaves the last two empty, which print as two dashes.
    StorageController::CreateInserenten("1,13,Kavelin,00442079460000,https://www.kavelin.example;"
                                        "2,13,Tischlerei Muster Kufstein,,;");

    EXPECT_EQ(Printed(), "Notrufe\n"
                         "  Euronotruf 112 | 112\n"
                         "  Feuerwehr 122 | 122\n"
                         "  Polizei 133 | 133\n"
                         "  Rettung 144 | 144\n"
                         "Angehörige\n"
                         "  Mama | 0664 1234567\n"
                         "  Opa | -\n"
                         "Sonstige\n"
                         "  Hausarzt | - | https://hausarzt.example\n"
                         "  Gasnotruf | 128 | -\n"
                         "Regionen (gewählt: 13 Kufstein)\n"
                         "  5 | Gmunden und Kirchdorf (Bezirke)\n"
                         "  13 | Kufstein\n"
                         "Inserenten\n"
                         "  1 | Region 13 | Kavelin | 00442079460000 | https://www.kavelin.example\n"
                         "  2 | Region 13 | Tischlerei Muster Kufstein | - | -\n");
}

} // namespace
