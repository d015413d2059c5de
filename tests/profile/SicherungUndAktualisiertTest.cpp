#include "ProfilScreenFixture.h"
#include "platform/files/TemporaryFolder.h"
#include "profile/SicherungController.h"
#include "profile/ZuletztAktualisiert.h"
#include "storage/ProfilFields.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

constexpr year_month_day Date(int y, unsigned m, unsigned d) {
    return {year(y), month(m), day(d)};
}

struct PruefenCase {
    const char* name;
    std::optional<year_month_day> lastChange;
    year_month_day today;
    bool isDue;
};

TEST(ZuletztAktualisiertTest, TheReminderIsDueTwelveMonthsAfterTheLastChange) {
    const std::vector<PruefenCase> cases = {
        {"never changed", std::nullopt, Date(2030, 1, 1), false},
        {"same day", Date(2026, 3, 5), Date(2026, 3, 5), false},
        {"a day short of a year", Date(2026, 3, 5), Date(2027, 3, 4), false},
        {"a year to the day", Date(2026, 3, 5), Date(2027, 3, 5), true},
        {"years later", Date(2026, 3, 5), Date(2029, 1, 1), true},
        {"29 February, a year on", Date(2024, 2, 29), Date(2025, 2, 28), false},
        {"29 February, next March", Date(2024, 2, 29), Date(2025, 3, 1), true},
        {"a date from the future", Date(2030, 1, 1), Date(2026, 1, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZuletztAktualisiert::IsPruefenDue(c.lastChange, c.today), c.isDue) << c.name;
    EXPECT_FALSE(ZuletztAktualisiert::IsPruefenDue(Date(2020, 1, 1), std::nullopt));
    EXPECT_EQ(ZuletztAktualisiert::Text(Date(2026, 3, 5)), "Zuletzt aktualisiert: 05.03.2026");
    EXPECT_EQ(ZuletztAktualisiert::Text(std::nullopt), "Zuletzt aktualisiert: noch nie");
}

// The profile view and the about panel's backup controls on the real main screen, with the simulated
// calendar and a backup file in a folder of the test's own.
class SicherungUndAktualisiertTest : public ProfilScreenFixture {
protected:
    static constexpr const char* AngehoerigeList = "Main/transformAngehoerigeContent";
    static constexpr const char* SonstigeList = "Main/transformSonstigeContent";

    SicherungUndAktualisiertTest() {
        settings.backupFile = backupFolder.Path() / "Kavelin-Sicherung.txt";
        StorageController::Configure(store, platform.dataDirectory, settings, &platform.calendar);
    }

    void OpenUeber() {
        Tap("Main/btnMenu");
        Tap("Main/btnUeber");
    }
    void SaveVorname(const std::string& vorname) {
        OpenProfilBearbeiten();
        Type("ProfilBearbeiten/txtVorname", vorname);
        Tap("ProfilBearbeiten/btnSpeichern");
    }
    // The check and the restore run on another thread; their results arrive through the clock.
    void AwaitResult() {
        platform.clock.RunDue();
        Frame();
    }
    void TapEinspielenAndAwaitResult() {
        Tap("Ueber/btnEinspielen");
        AwaitResult();
    }
    // The work held back on the other thread ends, and its result arrives.
    void FinishHeldAndAwaitResult() {
        platform.background.FinishHeld();
        AwaitResult();
    }
    // Back to the main screen from whatever panel is in front.
    void BackToMain() {
        while (ShownPanels() != std::vector<std::string>{"Main"})
            PressBack();
    }
    void FactoryReset() {
        Tap("Main/btnMenu");
        Tap("Main/btnWerkseinstellungen");
        Tap("Werkseinstellungen/btnZuruecksetzen");
    }

    TemporaryFolder backupFolder{"kavelin-backup-test-"};
};

TEST_F(SicherungUndAktualisiertTest, TheViewShowsTheDayOfTheLastChangeAndAsksForACheckAYearLater) {
    platform.calendar.SetFirstDay(Date(2026, 3, 5));
    Start();
    OpenProfil();
    EXPECT_EQ(Text("Profil/txtZuletztAktualisiert"), "Zuletzt aktualisiert: noch nie");
    EXPECT_FALSE(IsActive("Profil/txtPruefenHinweis"));

    SaveVorname("Anna");
    EXPECT_EQ(Text("Profil/txtZuletztAktualisiert"), "Zuletzt aktualisiert: 05.03.2026");
    BackToMain();

    // The calendar moves on with the virtual clock: two days later the date stays, a year later
    // opening the view shows the reminder; the next change takes it away.
    platform.clock.advance(2 * 86400.0);
    OpenProfil();
    EXPECT_EQ(Text("Profil/txtZuletztAktualisiert"), "Zuletzt aktualisiert: 05.03.2026");
    EXPECT_FALSE(IsActive("Profil/txtPruefenHinweis"));
    BackToMain();
    platform.calendar.SetFirstDay(Date(2027, 3, 3));
    OpenProfil();
    EXPECT_TRUE(IsActive("Profil/txtPruefenHinweis"));
    EXPECT_EQ(Text("Profil/txtPruefenHinweis"), Caption(Beschriftung::PruefenHinweis, Sprache::Deutsch));

    Tap("Profil/btnBearbeiten");
    Tap("ProfilBearbeiten/btnSpeichern");
    EXPECT_EQ(Text("Profil/txtZuletztAktualisiert"), "Zuletzt aktualisiert: 05.03.2027");
    EXPECT_FALSE(IsActive("Profil/txtPruefenHinweis"));
}

TEST_F(SicherungUndAktualisiertTest, AStoredDayAYearOldShowsTheReminderAtStart) {
    store.SetString(StoredKeys::ZuletztAktualisiert, "2025-01-01");
    store.Flush();
    Start();
    EXPECT_TRUE(IsActive("Profil/txtPruefenHinweis"));
    EXPECT_EQ(Text("Profil/txtZuletztAktualisiert"), "Zuletzt aktualisiert: 01.01.2025");
}

TEST_F(SicherungUndAktualisiertTest, ABackupRestoredAfterAFactoryResetShowsOnEveryScreenWithoutARestart) {
    store.SetInt(StoredKeys::IsFirstStart, 1);
    StorageController::SetupFirstStartIfNeccessary();
    const SonstigerKontakt hausarzt("Hausarzt", "0662 111", "");
    ASSERT_TRUE(StorageController::Save(&hausarzt));
    for (const auto* name : {"Papa", "Mama"}) {
        const AngehoerigerKontakt angehoeriger(name, "0664 1");
        ASSERT_TRUE(StorageController::Save(&angehoeriger));
    }
    ASSERT_TRUE(StorageController::SaveKrankheit({"Asthma", "2010", ""}));
    Start();
    SaveVorname("Anna");
    BackToMain();
    const auto before = store.Entries();

    OpenUeber();
    const auto ablage = "Kavelin-Sicherung.txt im Ordner " + backupFolder.Path().filename().string();
    EXPECT_EQ(Text("Ueber/txtSicherungDatei"), "Sicherungsdatei: " + ablage);
    Tap("Ueber/btnSichern");
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), "Gesichert: " + ablage);
    BackToMain();
    FactoryReset();
    ASSERT_TRUE(Labels(AngehoerigeList).empty());

    OpenUeber();
    TapEinspielenAndAwaitResult();
    // The first tap only checks and asks.
    EXPECT_NE(Text("Ueber/txtSicherungErgebnis").find("nochmals tippen"), std::string::npos);
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
    TapEinspielenAndAwaitResult();
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), "Sicherung eingespielt: " + ablage);

    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(AngehoerigeList), (std::vector<std::string>{"Papa", "Mama"}));
    EXPECT_FALSE(IsActive("Main/txtKeineAngehoerigen"));
    EXPECT_EQ(Labels(SonstigeList).size(), 9u);
    EXPECT_EQ(Labels(SonstigeList).back(), "Hausarzt");
    EXPECT_EQ(Text("Profil/txtVorname"), "Anna");
    EXPECT_EQ(Labels("Profil/transformKrankheitenContent"), std::vector<std::string>{"Asthma"});
    EXPECT_EQ(Labels("ProfilBearbeiten/transformKrankheitenContent"), std::vector<std::string>{"Asthma"});
}

// The undo of a delete refers to the data it was offered on: data replaced whole ends the offer, so a
// tap cannot bring a contact back into a reset or restored store.
TEST_F(SicherungUndAktualisiertTest, AResetOrARestoreEndsTheUndoOfADelete) {
    for (const auto* name : {"Papa", "Mama"}) {
        const AngehoerigerKontakt angehoeriger(name, "0664 1");
        ASSERT_TRUE(StorageController::Save(&angehoeriger));
    }
    Start();
    OpenUeber();
    Tap("Ueber/btnSichern");
    BackToMain();
    const auto deleteOffered = [this](const std::string& name) {
        Tap("Main/btnAngehoerige");
        Tap(std::string(AngehoerigeList) + "/" + name);
        Tap("AngehoerigerDetails/btnLoeschen");
        return IsActive("Main/btnRueckgaengig");
    };

    ASSERT_TRUE(deleteOffered("Papa"));
    OpenUeber();
    TapEinspielenAndAwaitResult();
    TapEinspielenAndAwaitResult();
    ASSERT_EQ(Text("Ueber/txtSicherungErgebnis").rfind("Sicherung eingespielt", 0), 0u);
    EXPECT_FALSE(IsActive("Main/btnRueckgaengig")) << "after the restore";
    BackToMain();

    ASSERT_TRUE(deleteOffered("Mama"));
    FactoryReset();
    EXPECT_FALSE(IsActive("Main/btnRueckgaengig")) << "after the reset";
    EXPECT_TRUE(Labels(AngehoerigeList).empty());
}

// The check and the restore run away from the window: after a moment the panel says which runs, a change of
// the data elsewhere is refused with the reason (it would be lost to the restore), and the result comes with
// the end of the work, after which changes are taken again.
TEST_F(SicherungUndAktualisiertTest, ARestoreUnderWaySaysSoAndRefusesChangesUntilItEnds) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    Start();
    OpenUeber();
    Tap("Ueber/btnSichern");
    platform.background.Hold();
    Tap("Ueber/btnEinspielen");
    platform.clock.advance(SicherungController::FortschrittNachSekunden);
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), SicherungController::WirdGeprueft);
    FinishHeldAndAwaitResult();
    const auto asked = Text("Ueber/txtSicherungErgebnis");
    EXPECT_NE(asked.find("nochmals tippen"), std::string::npos);

    platform.background.Hold();
    Tap("Ueber/btnEinspielen");
    ASSERT_EQ(platform.background.HeldCount(), 1u);
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), asked) << "no word for a moment";
    platform.clock.advance(SicherungController::FortschrittNachSekunden);
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), SicherungController::WirdEingespielt);
    TapEinspielenAndAwaitResult();
    Tap("Ueber/btnSichern");
    EXPECT_EQ(platform.background.HeldCount(), 1u) << "the buttons wait for the restore";
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis"), SicherungController::WirdEingespielt);

    BackToMain();
    Tap("Main/btnProfil");
    SaveVorname("Anna");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ProfilBearbeiten"});
    EXPECT_EQ(Text("ProfilBearbeiten/txtSpeicherFehler"),
              "Nicht gespeichert: eine Sicherung wird gerade eingespielt");
    EXPECT_EQ(Text("ProfilBearbeiten/txtVorname"), "Anna");
    EXPECT_FALSE(store.HasKey("P_Vorname"));

    FinishHeldAndAwaitResult();
    EXPECT_EQ(Text("Ueber/txtSicherungErgebnis").rfind("Sicherung eingespielt", 0), 0u);
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Mama"});
    // Every screen shows the restored data, the open edit screen too; a save is taken again.
    EXPECT_EQ(Text("ProfilBearbeiten/txtVorname"), "");
    Type("ProfilBearbeiten/txtVorname", "Anna");
    Tap("ProfilBearbeiten/btnSpeichern");
    EXPECT_EQ(store.GetString("P_Vorname"), "Anna");
}

// A file that went bad between the check and the restore is refused by the restore itself.
TEST_F(SicherungUndAktualisiertTest, ARestoreOfAFileDamagedAfterItsCheckSaysWhyAndChangesNothing) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    Start();
    OpenUeber();
    Tap("Ueber/btnSichern");
    TapEinspielenAndAwaitResult();
    const auto before = store.Entries();
    std::ofstream(settings.backupFile) << "Kavelin-Sicherung;1\nAngehoeriger;Oma;1\n";
    TapEinspielenAndAwaitResult();
    EXPECT_NE(Text("Ueber/txtSicherungErgebnis").find("unvollständig"), std::string::npos);
    EXPECT_EQ(store.Entries(), before);
    EXPECT_FALSE(StorageController::IsRestoring());
}

TEST_F(SicherungUndAktualisiertTest, ABadBackupFileIsNamedOnThePanelAndChangesNothing) {
    const AngehoerigerKontakt mama("Mama", "1");
    ASSERT_TRUE(StorageController::Save(&mama));
    Start();
    const auto before = store.Entries();
    OpenUeber();
    TapEinspielenAndAwaitResult();
    EXPECT_NE(Text("Ueber/txtSicherungErgebnis").find("Keine Sicherung gefunden"), std::string::npos);

    std::ofstream(settings.backupFile) << "Kavelin-Sicherung;1\nAngehoeriger;Oma;1\n";
    TapEinspielenAndAwaitResult();
    EXPECT_NE(Text("Ueber/txtSicherungErgebnis").find("unvollständig"), std::string::npos);
    TapEinspielenAndAwaitResult();
    EXPECT_EQ(store.Entries(), before);
    EXPECT_EQ(Labels(AngehoerigeList), std::vector<std::string>{"Mama"});
}

} // namespace
