/*
 * Checks that the user's data survives the way into a backup text and back, and that a backup
 * which cannot be taken leaves the store as it was. The text has a header with a version, one line
 * for each record and a last line with their count. An import answers nullopt on success and
 * otherwise a German message, so most tests take the committed entries, import, and compare both.
 * The later tests cover a restore on a second thread, the changes refused meanwhile, and the day
 * stored with each change of the data sheet.
 */
#include "storage/Backup.h"

#include "StorageFixture.h"
#include "platform/Calendar.h"
#include "platform/sqlite/FaultyDisk.h"
#include "storage/BackupFile.h"
#include "storage/ProfilFields.h"
#include "storage/StoredKeys.h"

#include <atomic>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Tests assign `today` directly, so the stored dates do not depend on the day of the run.
struct FixedCalendar : Calendar {
    std::chrono::year_month_day today{std::chrono::year(2026), std::chrono::March, std::chrono::day(5)};
    std::chrono::year_month_day Today() const override { return today; }
};

class BackupTest : public StorageTest {
protected:
    // The base class comes first because it opens the store that is dereferenced here. Configure
    // gets the address of the calendar, so a later change of `today` counts from the next change
    // of the data on.
    void SetUp() override {
        StorageTest::SetUp();
        StorageController::Configure(*store, dataDirectory, settings, &calendar);
    }

    // After a first start: contacts in an order that is not the alphabet's, a renamed and a deleted
    // default, a data sheet whose texts hold the file's separators, one entry of each kind, another
    // region, the terms accepted.
    void FillStore() {
        StorageController::SetupFirstStartIfNeccessary();
        for (const auto* name : {"Papa", "Mama", "Oma"}) {
            const AngehoerigerKontakt angehoeriger(name, "0664 1234567");
            ASSERT_TRUE(StorageController::Save(&angehoeriger));
        }
        const SonstigerKontakt hausarzt("Hausarzt", "0662 111", "");
        ASSERT_TRUE(StorageController::Save(&hausarzt));
        // Needs at least four defaults. The first keeps its number and address and changes only
        // its name; the fourth is deleted, so an import that merely laid the defaults out again
        // would differ.
        const auto defaults = StorageController::GetDefaultSonstige();
        const SonstigerKontakt renamed("Meine Apotheke", defaults[0].Telefonnummer, defaults[0].Webseite);
        ASSERT_TRUE(StorageController::Update(&renamed, &defaults[0]));
        ASSERT_TRUE(StorageController::DeleteSonstiger(defaults[3]));
        Profil profil;
        profil.Vorname = "Anna";
        // The semicolon parts fields and the backslash begins an escape; the line break in the
        // next value would end the record. All three have to be escaped on export and restored on
        // import.
        profil.Strasse = "Hauptstraße 1; Stiege 2\\3";
        profil.Ort = "Zeile eins\nZeile zwei";
        StorageController::SaveProfile(profil);
        // Saved against the alphabet too, and with an empty last field, which must not get lost at
        // the end of its line.
        ASSERT_TRUE(StorageController::SaveKrankheit({"Diabetes", "2015", ""}));
        ASSERT_TRUE(StorageController::SaveKrankheit({"Asthma", "2010", "behandelt"}));
        ASSERT_TRUE(StorageController::SaveAllergie({"Nüsse", "Atemnot", "stark", "hoch"}));
        ASSERT_TRUE(StorageController::SaveMedikament({"Salbutamol", "Spray", "bei Bedarf"}));
        StorageController::SetRegion("13");
        store->SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store->Flush();
    }

    // What the factory reset does to the store.
    void FactoryReset() {
        // Emptying, the first start's defaults and the accepted terms form one unit that is
        // committed together at the end.
        StorageController::BeginUnit();
        StorageController::ResetAll();
        StorageController::SetupFirstStartIfNeccessary();
        store->SetInt(StoredKeys::Nutzungsbedingungen, 1);
        ASSERT_TRUE(StorageController::CommitUnit());
    }

    // Changes the first occurrence only. ASSERT cannot be used in a function that returns a value,
    // so a missing `from` is reported here and replace then throws std::out_of_range.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }

    FixedCalendar calendar;
};

TEST_F(BackupTest, ExportResetImportGivesTheSameStore) {
    FillStore();
    const auto before = CommittedEntries();
    const auto backup = StorageController::ExportBackup();

    FactoryReset();
    // A later day than the one in the backup, so that the date checked below can only have come
    // from the file.
    calendar.today = {std::chrono::year(2027), std::chrono::May, std::chrono::day(1)};
    EXPECT_EQ(StorageController::ImportBackup(backup), std::nullopt);

    EXPECT_EQ(CommittedEntries(), before);
    EXPECT_EQ(Describe(StorageController::LoadAngehoerige()),
              (std::vector<std::string>{"Papa | 0664 1234567", "Mama | 0664 1234567", "Oma | 0664 1234567"}));
    EXPECT_EQ(Stored("P_Ort"), "Zeile eins\nZeile zwei");
    // The day of the last change is the backup's, not the day of the import.
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-03-05");
    // Exporting again writes the same file.
    EXPECT_EQ(StorageController::ExportBackup(), backup);
}

TEST_F(BackupTest, AnImportIntoANewStoreSetsUpTheFirstStartAndReplacesItsDefaults) {
    FillStore();
    const auto before = CommittedEntries();
    const auto backup = StorageController::ExportBackup();
    // Unlike FactoryReset, this does not set up the first start again, so the import meets a store
    // without defaults.
    StorageController::ResetAll();
    store->Flush();

    EXPECT_EQ(StorageController::ImportBackup(backup), std::nullopt);
    EXPECT_EQ(CommittedEntries(), before);
}

struct BadBackup {
    const char* name;
    std::string text;
    // A piece of the expected message, not all of it; the test searches for it.
    const char* saying;
};

TEST_F(BackupTest, ABadBackupChangesNothingAndSaysWhatIsWrong) {
    FillStore();
    // This key takes up a name without belonging to a contact or an entry. The row "name the store
    // holds otherwise" relies on it.
    store->SetString("Notizen", "a key of no list");
    store->Flush();
    const auto good = StorageController::ExportBackup();
    // Wraps one record in a valid header and a matching count, so that only the record itself can
    // be at fault.
    const auto line = [](std::string_view data) {
        return "Kavelin-Sicherung;1\n" + std::string(data) + "\nEnde;1\n";
    };
    // Rows with two records write their own "Ende;2", as a wrong count would be reported instead
    // of the doubled name. In "count of lines wrong" one record is added while the count stays.
    // The NUL row gives its length, 20 bytes, because a string made from the plain literal would
    // end at the NUL. The UTF-8 rows hold a byte that begins no letter, a letter cut short, a
    // slash in two bytes instead of one, and half of a surrogate pair.
    const std::vector<BadBackup> cases = {
        {"empty", "", "keine Kavelin-Sicherung"},
        {"another file", "Name;Telefon\nMama;1\n", "keine Kavelin-Sicherung"},
        {"newer version", Replaced(good, "Kavelin-Sicherung;1", "Kavelin-Sicherung;2"), "Version „2“"},
        {"cut at a line's end", good.substr(0, good.rfind("Ende")), "unvollständig"},
        {"cut inside a line", good.substr(0, good.size() / 2), "unvollständig"},
        {"count of lines wrong", Replaced(good, "Medikament;", "Medikament;X;Y;Z\nMedikament;"),
         "unvollständig"},
        {"name with a semicolon", line("Angehoeriger;Ma;ma;1"), "braucht 2 Felder"},
        {"field missing", line("Allergie;Pollen;Niesen;leicht"), "braucht 4 Felder"},
        {"name of a fixed key", line("Sonstiger;Region;1;"), "fester Schlüssel"},
        {"name of a profile key", line("Krankheit;P_Vorname;2010;"), "fester Schlüssel"},
        {"name of the date key", line("Medikament;ZuletztAktualisiert;;"), "fester Schlüssel"},
        {"name twice", "Kavelin-Sicherung;1\nAngehoeriger;Mama;1\nKrankheit;Mama;;\nEnde;2\n", "zweimal"},
        {"name the store holds otherwise", line("Angehoeriger;Notizen;1"), "schon vergeben"},
        {"empty name", line("Angehoeriger;;1"), "braucht 2 Felder"},
        {"empty name, escaped", line("Angehoeriger;;;1"), "ohne Namen"},
        {"unknown kind", line("Haustier;Bello"), "unbekannte Art"},
        {"unknown profile field", line("Profil;P_Haarfarbe;blond"), "unbekanntes Feld"},
        {"profile field twice", "Kavelin-Sicherung;1\nProfil;P_Ort;A\nProfil;P_Ort;B\nEnde;2\n", "zweimal"},
        {"no such day", line("ZuletztAktualisiert;2026-02-30"), "ungültige Angabe"},
        {"terms not 0 or 1", line("Nutzungsbedingungen;ja"), "0 oder 1"},
        {"broken escape", line("Profil;P_Ort;C:\\Users"), "ungültiges"},
        {"name not UTF-8", line("Angehoeriger;Ma\xFFma;1"), "kein gültiges UTF-8"},
        {"value cut inside a letter", line("Krankheit;Asthma;seit M\xC3;"), "kein gültiges UTF-8"},
        {"overlong letter", line("Profil;P_Ort;\xC0\xAF"), "kein gültiges UTF-8"},
        {"surrogate", line("Profil;P_Ort;\xED\xA0\x80"), "kein gültiges UTF-8"},
        {"NUL in a name", line(std::string("Angehoeriger;Ma\0ma;1", 20)), "Steuerzeichen (U+0000)"},
        {"line break in a name", line("Medikament;Aspi\\nrin;;"), "Name mit einem Steuerzeichen (U+000A)"},
        {"escape character in a value", line("Profil;P_Ort;\x1B[31m"), "Steuerzeichen (U+001B)"},
        {"huge", good + std::string(Backup::MaxBytes, 'x'), "zu groß"},
    };
    const auto before = CommittedEntries();
    for (const auto& bad : cases) {
        const auto fault = StorageController::ImportBackup(bad.text);
        // Has to stop the test, since the next line dereferences the fault.
        ASSERT_TRUE(fault.has_value()) << bad.name;
        EXPECT_NE(fault->find(bad.saying), std::string::npos) << bad.name << ": " << *fault;
        // Compared after every row, so a row that did change the store is named and not mistaken
        // for a later one.
        EXPECT_EQ(CommittedEntries(), before) << bad.name;
        // The check alone must give the same message as the import, including faults that depend
        // on what the store already holds.
        EXPECT_EQ(StorageController::CheckBackup(bad.text), fault) << bad.name;
    }
    EXPECT_EQ(StorageController::CheckBackup(good), std::nullopt);
}

// A choice field from a backup is stored as the option it names, as the edit screen would show it.
TEST_F(BackupTest, AnImportStoresEachChoiceAsTheOptionItNames) {
    // Choices are matched without regard to case and surrounding blanks: " ab " is stored as "AB"
    // and "NEIN" as "nein". "Rh+" matches no option and becomes "k.A." without failing the import.
    // The first name carries the same " ab " to show that free text is left alone.
    ASSERT_EQ(StorageController::ImportBackup("Kavelin-Sicherung;1\nProfil;P_Blutgruppe; ab \n"
                                              "Profil;P_Rhesusfaktor;Rh+\nProfil;P_IstSchwanger;NEIN\n"
                                              "Profil;P_Vorname; ab \nEnde;4\n"),
              std::nullopt);
    EXPECT_EQ(Stored("P_Blutgruppe"), "AB");
    EXPECT_EQ(Stored("P_Rhesusfaktor"), "k.A.");
    EXPECT_EQ(Stored("P_IstSchwanger"), "nein");
    // Free text stays as it came.
    EXPECT_EQ(Stored("P_Vorname"), " ab ");
}

TEST_F(BackupTest, ALineWithAFaultIsNamedByItsNumber) {
    const auto fault = StorageController::ImportBackup(
        "Kavelin-Sicherung;1\nAngehoeriger;Mama;1\nAngehoeriger;Region;2\nEnde;2\n");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, "Zeile 3 der Sicherung: der Name „Region“ ist ein fester Schlüssel der App.");
}

TEST_F(BackupTest, ARegionTheRegionListDoesNotHoldLeavesTheSelectedOne) {
    StorageController::SetupFirstStartIfNeccessary();
    StorageController::SetRegion("9");
    // An unknown region is no fault: the import succeeds and the region chosen before stays.
    EXPECT_EQ(StorageController::ImportBackup("Kavelin-Sicherung;1\nRegion;99\nEnde;1\n"), std::nullopt);
    EXPECT_EQ(Stored(StoredKeys::Region), "9");
}

TEST_F(BackupTest, TheFileIsReadOnlyWhenItIsNoLargerThanABackupCanBe) {
    FillStore();
    const auto path = folder / "sicherung.txt";
    ASSERT_EQ(BackupFile::Export(path), std::nullopt);
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(folder / "sicherung.txt.part"));
    EXPECT_EQ(BackupFile::Check(*store, path), std::nullopt);

    const auto before = CommittedEntries();
    // One byte over the limit. The growth appends zero bytes, yet the message has to be the one
    // about the size, not one about the content.
    std::filesystem::resize_file(path, Backup::MaxBytes + 1);
    EXPECT_EQ(BackupFile::Import(path), Backup::TooLargeMessage());
    const auto missing = BackupFile::Import(folder / "fehlt.txt");
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("Keine Sicherung gefunden"), std::string::npos);
    EXPECT_EQ(CommittedEntries(), before);
    // A folder that does not exist makes the export return a message as well.
    EXPECT_TRUE(BackupFile::Export(folder / "kein-ordner" / "sicherung.txt").has_value());
}

// The disk layer comes first, so the store the fixture opens goes through it.
class BackupOnFaultyDiskTest : public BackupTest {
protected:
    FaultyDisk disk;
};

TEST_F(BackupOnFaultyDiskTest, AnImportTheDiskDoesNotTakeChangesNothingAndSaysWhy) {
    FillStore();
    const auto backup = StorageController::ExportBackup();
    // Makes the store differ from the backup. Otherwise an import that went through, wholly or in
    // part, could look like no change at all.
    ASSERT_TRUE(StorageController::DeleteAngehoeriger({"Papa", ""}));
    const auto before = store->Entries();

    disk.Set(FaultyDisk::Fault::Full);
    EXPECT_EQ(StorageController::ImportBackup(backup), "Nicht eingespielt: kein Speicherplatz frei.");
    // The open store is compared while the disk is still full, the committed entries only once it
    // works again. The first would show changes left over in the running app, the second any that
    // reached the file.
    EXPECT_EQ(store->Entries(), before);
    disk.Set(FaultyDisk::Fault::None);
    EXPECT_EQ(CommittedEntries(), before);
    // The same text is taken now, so the failed attempt has left nothing behind that blocks
    // another. Papa is back at the front, not added at the end.
    EXPECT_EQ(StorageController::ImportBackup(backup), std::nullopt);
    EXPECT_EQ(Describe(StorageController::LoadAngehoerige())->front(), "Papa | 0664 1234567");
    log.errors.clear();
}

// While a restore runs on a connection of its own, every change of the user's data is refused, so none
// is lost to the restore nor keeps the window waiting for its write; afterwards they are taken again.
TEST_F(BackupTest, ChangesOfTheUserDataAreRefusedWhileARestoreRuns) {
    FillStore();
    const auto before = CommittedEntries();
    const AngehoerigerKontakt opa("Opa", "1");
    const AngehoerigerKontakt papa("Papa", "0664 1234567");
    const AngehoerigerKontakt papaNeu("Papa", "0664 2");
    const SonstigerKontakt taxi("Taxi", "1", "");
    const SonstigerKontakt hausarzt("Hausarzt", "0662 111", "");
    Profil profil;
    profil.Vorname = "Berta";
    // The changes fit the filled store: Papa, Hausarzt and Salbutamol are in it, while Opa, Taxi
    // and Gicht are new. A refusal thus comes from the running restore and not from a missing or
    // taken name. The lambdas hold references to the locals above, which outlive the loop.
    const std::vector<std::pair<std::string, std::function<bool()>>> changes = {
        {"Angehöriger saved", [&] { return StorageController::Save(&opa); }},
        {"Sonstiger saved", [&] { return StorageController::Save(&taxi); }},
        {"Angehöriger updated", [&] { return StorageController::Update(&papaNeu, &papa); }},
        {"Angehöriger deleted", [&] { return StorageController::DeleteAngehoeriger(papa); }},
        {"Sonstiger deleted", [&] { return StorageController::DeleteSonstiger(hausarzt); }},
        {"data sheet saved", [&] { return StorageController::SaveProfile(profil); }},
        {"entry saved",
         [] {
             return StorageController::SaveKrankheit({"Gicht", "", ""});
         }},
        {"entry deleted",
         [] {
             return StorageController::DeleteMedikament({"Salbutamol", "", ""});
         }},
        {"region chosen", [] { return StorageController::SetRegion("5"); }},
    };
    ASSERT_TRUE(StorageController::BeginRestore());
    // The second call must answer false and leave the first restore in force, as the refusals
    // below still depend on it.
    EXPECT_FALSE(StorageController::BeginRestore()) << "one restore at a time";
    for (const auto& [name, change] : changes)
        EXPECT_FALSE(change()) << name;
    // An import is refused for the same reason, although its text has just been exported.
    EXPECT_EQ(StorageController::ImportBackup(StorageController::ExportBackup()),
              "Eine Sicherung wird gerade eingespielt.");
    EXPECT_EQ(CommittedEntries(), before);
    // BeginRestore needs this counterpart, as changes are refused until it has run.
    StorageController::EndRestore();
    EXPECT_TRUE(StorageController::Save(&opa));
}

// The restore writes on its own connection from another thread while this one goes on reading: every
// read sees the old list or the new one whole, never a part.
TEST_F(BackupTest, ARestoreOnAnotherThreadIsSeenWholeOrNotAtAll) {
    FillStore();
    // Enough records for the reads below to fall into the middle of the writing.
    constexpr std::size_t restoredCount = 3000;
    std::string backup = "Kavelin-Sicherung;1\n";
    for (std::size_t i = 0; i < restoredCount; ++i)
        backup += "Medikament;Medikament " + std::to_string(i) + ";;\n";
    // Without the right count the text would be refused as incomplete.
    backup += "Ende;" + std::to_string(restoredCount) + "\n";
    const auto path = folder / "sicherung.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // thread opens it.
    std::ofstream(path, std::ios::binary) << backup;

    ASSERT_TRUE(StorageController::BeginRestore());
    // Set after `fault`, as the last step of the thread. `fault` itself is not atomic and is read
    // only after the join.
    std::atomic<bool> isDone = false;
    std::optional<std::string> fault;
    std::thread restore([&] {
        fault = BackupFile::Restore(*store, path);
        isDone = true;
    });
    // Collects every size the list had while the restore ran. A read that fails counts as 0, which
    // is neither of the two allowed sizes and so fails the test too.
    std::set<std::size_t> seen;
    while (!isDone)
        seen.insert(StorageController::LoadMedikamente().value_or(std::vector<Medikament>{}).size());
    // The thread has to end first, so that changes stay refused for as long as it may be writing.
    restore.join();
    StorageController::EndRestore();

    EXPECT_EQ(fault, std::nullopt);
    // The filled store holds one medication, Salbutamol, and the backup 3000. Whatever size is
    // left after taking out these two was a list seen half written.
    seen.erase(1);
    seen.erase(restoredCount);
    // The message is evaluated only on failure, when the set has a first element.
    EXPECT_TRUE(seen.empty()) << "a read saw " << *seen.begin() << " medications";
    EXPECT_EQ(StorageController::LoadMedikamente()->size(), restoredCount);
    // The backup names no Angehörige, so none are left: a restore replaces the data and does not
    // merge into it.
    EXPECT_EQ(StorageController::LoadAngehoerige(), std::nullopt) << "the old data is replaced";
}

// Which changes date the data sheet: its own and its entries', whatever the kind of change, and
// nothing that is refused or belongs to the contacts.
TEST_F(BackupTest, EveryChangeOfWhatTheCardPrintsStoresTheDay) {
    // Moves the calendar to a day in April 2026. Each step below has its own day, so the stored
    // date tells which change wrote it last.
    const auto day = [this](unsigned d) {
        calendar.today = {std::chrono::year(2026), std::chrono::April, std::chrono::day(d)};
    };
    // A store in which nothing has been changed has no date.
    EXPECT_EQ(StorageController::LoadZuletztAktualisiert(), std::nullopt);
    const AngehoerigerKontakt mama("Mama", "1");

    day(1);
    ASSERT_TRUE(StorageController::Save(&mama));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-01");
    StorageController::SaveProfile({});
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-01");
    day(2);
    ASSERT_TRUE(StorageController::SaveAllergie({"Pollen", "", "", ""}));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-02");
    day(3);
    // Names are shared by all kinds: Mama is already a contact, so the illness is refused and the
    // date stays on the 2nd.
    EXPECT_FALSE(StorageController::SaveKrankheit({"Mama", "", ""}));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-02");
    // The new entry comes first, the one it replaces second.
    ASSERT_TRUE(StorageController::UpdateAllergie({"Gräser", "", "", ""}, {"Pollen", "", "", ""}));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-03");
    day(4);
    ASSERT_TRUE(StorageController::DeleteAllergie({"Gräser", "", "", ""}));
    EXPECT_EQ(
        StorageController::LoadZuletztAktualisiert(),
        (std::chrono::year_month_day{std::chrono::year(2026), std::chrono::April, std::chrono::day(4)}));
    // The date is committed with the change it dates.
    EXPECT_EQ(SqliteKeyValueStore(StorePath(), log).GetString(StoredKeys::ZuletztAktualisiert), "2026-04-04");

    // The Angehörige are printed on the card's back: their changes date it too; the Sonstige are not.
    day(5);
    const AngehoerigerKontakt mutter("Mutter", "2");
    ASSERT_TRUE(StorageController::Update(&mutter, &mama));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-05");
    day(6);
    const SonstigerKontakt taxi("Taxi", "3", "");
    // Saved on the 6th, but the date remains the 5th.
    ASSERT_TRUE(StorageController::Save(&taxi));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-05");
    day(7);
    ASSERT_TRUE(StorageController::DeleteAngehoeriger(mutter));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-07");
    day(8);
    // The name is free again, as Mama was renamed to Mutter and then deleted. Saving at a given
    // position dates the sheet like an ordinary save.
    ASSERT_TRUE(StorageController::SaveAt(&mama, 0));
    EXPECT_EQ(Stored(StoredKeys::ZuletztAktualisiert), "2026-04-08");
}

} // namespace
