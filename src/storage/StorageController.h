#pragma once

#include "platform/Calendar.h"
#include "platform/DataDirectory.h"
#include "platform/KeyValueStore.h"
#include "records/Enums.h"
#include "records/Inserent.h"
#include "records/Kontakt.h"
#include "records/Profil.h"
#include "records/Region.h"
#include "settings/Settings.h"
#include "storage/EntryList.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The app's one way to its stored data: contacts, the profile with its entries, regions and
// advertisers. Static, so every controller reaches it; Configure it before use. Every changing
// operation writes first and flushes once at its end, so related writes are committed together.
// Refusals come back as false or an absent list, never as an exception; so does a change the store could
// not commit, which is then undone whole, and LastFlushResult says why.
class StorageController {
public:
    StorageController() = delete;

    // The store, folder and settings stay in use until Reset; store, folder and calendar must outlive
    // that. Without a calendar no change of the data sheet is dated.
    // Any other operation before Configure is a programming error and throws std::logic_error.
    static void Configure(KeyValueStore& store, DataDirectory& dataDirectory, const Settings& settings,
                          const Calendar* calendar = nullptr);
    static void Reset();
    // What became of the last flush: why the last false from Save, Update or a Delete was no refusal.
    static FlushResult LastFlushResult();

    // The rule every Save applies, for screens that want to tell the user before saving: whether the
    // name is already taken. Any text can be stored, separators included.
    static bool IsNameTaken(std::string_view name);

    // Contacts. Save takes an Angehöriger or a Sonstiger; Update two records of the same kind.
    static bool Save(const Kontakt* kontakt);
    // Save with the contact at `position` in its list: a deleted contact brought back where it was.
    static bool SaveAt(const Kontakt* kontakt, std::size_t position);
    static bool Update(const Kontakt* neuerKontakt, const Kontakt* alterKontakt);
    static bool DeleteAngehoeriger(const AngehoerigerKontakt& angehoeriger);
    static bool DeleteSonstiger(const SonstigerKontakt& sonstiger);
    static std::optional<std::vector<AngehoerigerKontakt>> LoadAngehoerige();
    static std::optional<std::vector<SonstigerKontakt>> LoadSonstige();
    static std::vector<NotrufKontakt> LoadNotrufe();
    static std::vector<SonstigerKontakt> GetDefaultSonstige();
    static void CreateAndSaveSonstige();
    // Deletes every key without a flush: the caller decides when the reset is committed.
    static void ResetAll();
    // The changing operations between these two are committed together by CommitUnit, or not at all.
    static void BeginUnit();
    static bool CommitUnit();

    // Profile. Every change of the data sheet, of an entry or of an Angehöriger (the card prints them all)
    // stores today's date with it.
    // False when the store could not keep it; then nothing of it is stored.
    static bool SaveProfile(const Profil& profil);
    static Profil LoadProfile();
    static bool SaveKrankheit(const Krankheit& krankheit);
    // SaveKrankheit with the entry at `position` in its list: a deleted entry brought back where it was.
    static bool SaveKrankheitAt(const Krankheit& krankheit, std::size_t position);
    static bool UpdateKrankheit(const Krankheit& neueKrankheit, const Krankheit& alteKrankheit);
    static bool DeleteKrankheit(const Krankheit& krankheitToDelete);
    static std::optional<std::vector<Krankheit>> LoadKrankheiten();
    static bool SaveAllergie(const Allergie& allergie);
    // SaveAllergie with the entry at `position` in its list: a deleted entry brought back where it was.
    static bool SaveAllergieAt(const Allergie& allergie, std::size_t position);
    static bool UpdateAllergie(const Allergie& neueAllergie, const Allergie& alteAllergie);
    static bool DeleteAllergie(const Allergie& allergieToDelete);
    static std::optional<std::vector<Allergie>> LoadAllergien();
    static bool SaveMedikament(const Medikament& medikament);
    // SaveMedikament with the entry at `position` in its list: a deleted entry brought back where it was.
    static bool SaveMedikamentAt(const Medikament& medikament, std::size_t position);
    static bool UpdateMedikament(const Medikament& neuesMedikament, const Medikament& altesMedikament);
    static bool DeleteMedikament(const Medikament& medikamentToDelete);
    static std::optional<std::vector<Medikament>> LoadMedikamente();
    // The day of the last change of the data sheet or an entry; none before the first one.
    static std::optional<std::chrono::year_month_day> LoadZuletztAktualisiert();
    static std::optional<std::chrono::year_month_day> Today();

    // Backup: every piece of the user's data as one text (Backup.h), and back. An import checks the
    // whole text first and changes nothing when it is not sound; otherwise it replaces the user's
    // data in one unit. The result says what is wrong, or none when the data is replaced.
    static std::string ExportBackup();
    static std::optional<std::string> CheckBackup(std::string_view text);
    static std::optional<std::string> ImportBackup(std::string_view text);
    // A restore on a connection of its own (BackupRestore), on another thread. Begin commits what this
    // connection holds, so the restore need not wait for it, and gives a new store its first start;
    // from then until End every change of the user's data is refused, as the restore would replace it
    // or keep the window waiting. False when a restore runs already.
    static bool BeginRestore();
    static void EndRestore();
    static bool IsRestoring();

    // Regions and advertisers.
    static void SetupFirstStartIfNeccessary();
    static void CreateRegionen(std::string_view value);
    static void DeleteRegionen();
    static std::vector<Region> LoadRegionen();
    // The regions of a region list text, as LoadRegionen reads them once it is stored.
    static std::vector<Region> RegionenFromText(std::string_view text);
    static std::optional<Region> LoadRegion();
    // False when the store could not keep the choice (LastFlushResult says why).
    static bool SetRegion(std::string_view regionId);
    static void CreateInserenten(std::string_view value);
    static std::vector<Inserent> LoadInserenten();
    // The app's maker as the advertiser of that region, as the built-in list holds it.
    static Inserent MakerInserent(std::string idRegion);
    static void DeleteInserenten();

private:
    static KeyValueStore& Store();
    static DataDirectory& Directory();
    static const Settings& ConfiguredSettings();

    static std::unique_ptr<Kontakt> ConvertToKontakt(Enums::ListStates type, std::string_view value);
    template <typename Stored, Enums::ListStates type> static Stored ConvertTo(std::string_view value);
    static Krankheit ConvertToKrankheit(std::string_view value);
    static Allergie ConvertToAllergie(std::string_view value);
    static Medikament ConvertToMedikament(std::string_view value);

    static void SaveDefaultRegionenAndInserenten();

    // Runs `change` of what the emergency card prints (the data sheet, its entries, the Angehörige) as
    // one unit with today's date; its result, or false when the unit could not be committed. False, and
    // `change` not run, while a restore runs.
    static bool ChangeSheet(const std::function<bool()>& change);

    static const EntryList<AngehoerigerKontakt> angehoerige_;
    static const EntryList<SonstigerKontakt> sonstige_;
    static const EntryList<Krankheit> krankheiten_;
    static const EntryList<Allergie> allergien_;
    static const EntryList<Medikament> medikamente_;
};
