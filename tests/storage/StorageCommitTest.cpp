/*
 * Changes stored records through StorageController and compares what the open store holds with
 * what a second connection reads from the same file. One test walks a chain of operations and
 * expects each to be committed on return. The others put a disk that can be told to fail under the
 * store, expect a refused change to leave no trace, and repeat it once the disk works. Steps build
 * on records stored before them, so their order matters.
 */
#include "StorageFixture.h"
#include "platform/sqlite/FaultyDisk.h"
#include "storage/StoredKeys.h"

#include <functional>

namespace {

class StorageCommitTest : public StorageTest {};

// What another connection reads after each operation is what the store holds: a changing operation
// never returns with writes left uncommitted.
TEST_F(StorageCommitTest, EveryChangingOperationCommitsItsWrites) {
    const AngehoerigerKontakt mama("Mama", "1");
    const AngehoerigerKontakt mutter("Mutter", "1");
    const SonstigerKontakt taxi("Taxi", "2", "");
    // Entries need what earlier ones stored. Update takes the new record first and the old one
    // second: Mama becomes Mutter, so the delete after it names Mutter.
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
             // The stored year is 2011 by now and the record passed leaves it blank, yet the step
             // has to change the entries.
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
        // Without this check a step that did nothing would pass, because file and store already
        // agreed before it.
        EXPECT_NE(after, before) << "the step changed nothing";
        // Writes still in an open transaction would show in `after` but not to the second
        // connection.
        EXPECT_EQ(CommittedEntries(), after);
    }
}

// The disk layer comes first, so the store the fixture opens goes through it.
class UnwritableStorageTest : public StorageTest {
protected:
    // GoogleTest builds the whole fixture object before it calls SetUp, so this member exists when
    // the base class opens the store, and TearDown closes the store before it is destroyed.
    FaultyDisk disk;
};

// A change the store cannot commit comes back as false with the reason, leaves what was stored as it
// was, and the same change goes through once the disk takes it.
TEST_F(UnwritableStorageTest, AChangeThatCannotBeCommittedIsReportedAndChangesNothing) {
    const AngehoerigerKontakt mama("Mama", "1");
    const AngehoerigerKontakt mutter("Mutter", "1");
    const AngehoerigerKontakt papa("Papa", "2");
    const SonstigerKontakt taxi("Taxi", "3", "");
    ASSERT_TRUE(StorageController::Save(&mama));
    ASSERT_TRUE(StorageController::Save(&taxi));
    const std::vector<std::pair<std::string, std::function<bool()>>> changes = {
        {"Save", [&] { return StorageController::Save(&papa); }},
        {"Update", [&] { return StorageController::Update(&mutter, &mama); }},
        {"DeleteAngehoeriger", [&] { return StorageController::DeleteAngehoeriger(mama); }},
        {"DeleteSonstiger", [&] { return StorageController::DeleteSonstiger(taxi); }},
        {"SaveKrankheit",
         [] {
             return StorageController::SaveKrankheit({"Asthma", "2010", ""});
         }},
    };
    for (const auto& [fault, reason] : {std::pair{FaultyDisk::Fault::Full, FlushResult::NoSpace},
                                        std::pair{FaultyDisk::Fault::ReadOnly, FlushResult::ReadOnly}}) {
        for (const auto& [title, change] : changes) {
            SCOPED_TRACE(title);
            // Refused changes leave Mama and Taxi in place, so all ten rounds, five changes under
            // two faults, start from the same entries.
            const auto before = store->Entries();
            disk.Set(fault);
            EXPECT_FALSE(change());
            EXPECT_EQ(StorageController::LastFlushResult(), reason);
            // The open store has to drop the refused writes too, or it would show a change the
            // file does not hold.
            EXPECT_EQ(store->Entries(), before);
            disk.Set(FaultyDisk::Fault::None);
            EXPECT_EQ(CommittedEntries(), before);
        }
    }
    // Now the changes add up: Papa is added, Mama becomes Mutter, and deleting Mama then matches
    // no record. That delete still has to return true, and Mutter stays although she has the same
    // number.
    for (const auto& [title, change] : changes) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(change());
        EXPECT_EQ(StorageController::LastFlushResult(), FlushResult::Committed);
    }
    EXPECT_EQ(Describe(StorageController::LoadAngehoerige()),
              (std::vector<std::string>{"Mutter | 1", "Papa | 2"}));
    // The faults were provoked, so the errors they logged must be gone before TearDown, which
    // fails on any that are left.
    log.errors.clear();
}

// The first start is one change: on a disk that takes none of it nothing is stored, and the next start
// does all of it.
TEST_F(UnwritableStorageTest, AFirstStartThatCannotBeCommittedIsDoneWholeNextTime) {
    disk.Set(FaultyDisk::Fault::Full);
    StorageController::SetupFirstStartIfNeccessary();
    EXPECT_EQ(StorageController::LastFlushResult(), FlushResult::NoSpace);
    // This includes the first-start mark: had it been stored alone, the next call would take the
    // setup as done.
    EXPECT_TRUE(store->Entries().empty());
    disk.Set(FaultyDisk::Fault::None);
    StorageController::SetupFirstStartIfNeccessary();
    EXPECT_EQ(StorageController::LastFlushResult(), FlushResult::Committed);
    // The fallback is 1, so reading 0 proves that the mark was stored and is not just absent.
    EXPECT_EQ(store->GetInt(StoredKeys::IsFirstStart, 1), 0);
    EXPECT_EQ(StorageController::LoadSonstige()->size(), StorageController::GetDefaultSonstige().size());
    EXPECT_FALSE(StorageController::LoadRegionen().empty());
    EXPECT_EQ(CommittedEntries(), store->Entries());
    log.errors.clear();
}

} // namespace
