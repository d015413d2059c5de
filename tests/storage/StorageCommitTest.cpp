#include "StorageFixture.h"

#include <functional>

namespace {

class StorageCommitTest : public StorageTest {};

// What another connection reads after each operation is what the store holds: a changing operation
// never returns with writes left uncommitted.
TEST_F(StorageCommitTest, EveryChangingOperationCommitsItsWrites) {
    const AngehoerigerKontakt mama("Mama", "1");
    const AngehoerigerKontakt mutter("Mutter", "1");
    const SonstigerKontakt taxi("Taxi", "2", "");
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"first start", [] { StorageController::SetupFirstStartIfNeccessary(); }},
        {"Save Angehöriger", [&] { StorageController::Save(&mama); }},
        {"Save Sonstiger", [&] { StorageController::Save(&taxi); }},
        {"Update", [&] { StorageController::Update(&mutter, &mama); }},
        {"DeleteAngehoeriger", [&] { StorageController::DeleteAngehoeriger(mutter); }},
        {"DeleteSonstiger", [&] { StorageController::DeleteSonstiger(taxi); }},
        {"SaveProfile", [] { StorageController::SaveProfile({}); }},
        {"SaveKrankheit",
         [] {
             StorageController::SaveKrankheit({"Asthma", "2010", ""});
         }},
        {"UpdateKrankheit",
         [] {
             StorageController::UpdateKrankheit({"Asthma", "2011", ""}, {"Asthma", "", ""});
         }},
        {"DeleteKrankheit",
         [] {
             StorageController::DeleteKrankheit({"Asthma", "", ""});
         }},
        {"SaveAllergie",
         [] {
             StorageController::SaveAllergie({"Pollen", "", "", ""});
         }},
        {"UpdateAllergie",
         [] {
             StorageController::UpdateAllergie({"Gräser", "", "", ""}, {"Pollen", "", "", ""});
         }},
        {"DeleteAllergie",
         [] {
             StorageController::DeleteAllergie({"Gräser", "", "", ""});
         }},
        {"SaveMedikament",
         [] {
             StorageController::SaveMedikament({"Aspirin", "", ""});
         }},
        {"UpdateMedikament",
         [] {
             StorageController::UpdateMedikament({"ASS", "", ""}, {"Aspirin", "", ""});
         }},
        {"DeleteMedikament",
         [] {
             StorageController::DeleteMedikament({"ASS", "", ""});
         }},
        {"SetRegion", [] { StorageController::SetRegion("13"); }},
        {"DeleteRegionen", [] { StorageController::DeleteRegionen(); }},
        {"CreateRegionen", [] { StorageController::CreateRegionen("13,Kufstein"); }},
        {"DeleteInserenten", [] { StorageController::DeleteInserenten(); }},
        {"CreateInserenten", [] { StorageController::CreateInserenten("1,13,Bäcker,1,w"); }},
        {"factory reset and first start",
         [] {
             StorageController::ResetAll();
             StorageController::SetupFirstStartIfNeccessary();
         }},
    };
    for (const auto& [title, step] : steps) {
        SCOPED_TRACE(title);
        const auto before = store->Entries();
        step();
        const auto after = store->Entries();
        EXPECT_NE(after, before) << "the step changed nothing";
        EXPECT_EQ(CommittedEntries(), after);
    }
}

} // namespace
