/*
 * Gives storage tests a SQLite store in a temporary folder, a data folder in memory, a log that
 * keeps errors, and readable texts of records to compare. SetUp opens the store and hands it to
 * StorageController with the data folder and settings; TearDown detaches the controller, closes
 * the store and fails the test if an error was logged. Extra connections that read the committed
 * entries write to the same log, so a test that provokes errors has to empty it before it ends.
 */
#pragma once

#include "platform/DataDirectory.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "records/Inserent.h"
#include "records/Kontakt.h"
#include "records/Profil.h"
#include "records/Region.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A data folder in memory that remembers every file name it was handed.
class FakeDataDirectory : public DataDirectory {
public:
    // The transparent comparison lets find and contains take a string_view without building a
    // string, and the sorted keys give List a fixed order.
    std::map<std::string, std::string, std::less<>> files;
    // Holds one entry per call that names a file, so repeats and names of absent files are in it
    // too.
    std::vector<std::string> namesSeen;
    // Holds just the names Delete found and removed; a failed delete shows in `namesSeen` alone.
    std::vector<std::string> deleted;

    std::string Path() const override { return "/fake-data"; }
    bool WriteAtomically(std::string_view fileName, std::string_view bytes) override {
        namesSeen.emplace_back(fileName);
        files.insert_or_assign(std::string(fileName), std::string(bytes));
        return true;
    }
    std::shared_ptr<FileRead> ReadAsync(std::string_view fileName) override {
        namesSeen.emplace_back(fileName);
        auto read = std::make_shared<FileRead>();
        const auto file = files.find(fileName);
        // The read is complete before the caller gets it. An absent file gives no value, while an
        // empty file gives an empty string.
        read->Complete(file == files.end() ? std::nullopt : std::optional(file->second));
        return read;
    }
    bool Exists(std::string_view fileName) override {
        namesSeen.emplace_back(fileName);
        return files.contains(fileName);
    }
    bool Delete(std::string_view fileName) override {
        namesSeen.emplace_back(fileName);
        const auto file = files.find(fileName);
        if (file == files.end())
            return false;
        files.erase(file);
        deleted.emplace_back(fileName);
        return true;
    }
    std::vector<std::string> List() override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files)
            names.push_back(name);
        return names;
    }
};

struct CollectedLog : Log {
    std::vector<std::string> errors;
    void Info(std::string_view) override {}
    void Error(std::string_view text) override { errors.emplace_back(text); }
};

// A fresh store file per test, with settings unlike the built-in ones, so a test sees where a
// value came from.
class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<SqliteKeyValueStore>(StorePath(), log);
        settings.defaultSonstigeWebseiten[0] = "https://apotheken.test/suche";
        settings.makerTelefonnummer = "00431111222333";
        settings.makerWebseite = "https://maker.test";
        StorageController::Configure(*store, dataDirectory, settings);
    }

    void TearDown() override {
        // The controller was handed a reference to the store, so it lets go before the store is
        // destroyed.
        StorageController::Reset();
        // Closing comes before the check below, so an error logged while closing fails the test as
        // well.
        store.reset();
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }

    std::string StorePath() const { return (folder / "store.sqlite").string(); }

    // What is committed to the file, as another connection reads it.
    std::vector<std::pair<std::string, KeyValueStore::Value>> CommittedEntries() {
        // The connection lasts for this one statement and sees no uncommitted writes of `store`,
        // which may stay open meanwhile.
        return SqliteKeyValueStore(StorePath(), log).Entries();
    }

    std::string Stored(std::string_view key) { return store->GetString(key, "<missing>"); }

    // Declared first because `folder` is taken from it, and so destroyed last, after anything that
    // uses the folder.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path();
    CollectedLog log;
    FakeDataDirectory dataDirectory;
    Settings settings;
    // A pointer, so the store opens in SetUp, once the members of derived fixtures exist, and
    // closes in TearDown.
    std::unique_ptr<SqliteKeyValueStore> store;
};

// Records as one readable text each, so a failing comparison shows every field.
inline std::string Describe(const NotrufKontakt& k) {
    return k.Name + " | " + k.Telefonnummer;
}
inline std::string Describe(const AngehoerigerKontakt& k) {
    return k.Name + " | " + k.Telefonnummer;
}
// Separators stay when a field is empty: Taxi with number 2 and no website gives "Taxi | 2 | ".
inline std::string Describe(const SonstigerKontakt& k) {
    return k.Name + " | " + k.Telefonnummer + " | " + k.Webseite;
}
inline std::string Describe(const Krankheit& k) {
    return k.Bezeichnung + " | " + k.Seit + " | " + k.Behandlungsstatus;
}
inline std::string Describe(const Allergie& a) {
    return a.Bezeichnung + " | " + a.Symptome + " | " + a.Reaktion + " | " + a.Intensitaet;
}
inline std::string Describe(const Medikament& m) {
    return m.Bezeichnung + " | " + m.Beschreibung + " | " + m.Einnahmehaeufigkeit;
}
inline std::string Describe(const Region& r) {
    return r.Id + " | " + r.Name;
}
inline std::string Describe(const Inserent& i) {
    return i.Id + " | " + i.IdRegion + " | " + i.Name + " | " + i.Telefonnummer + " | " + i.Webseite;
}

// Keeps the order of the records, so a comparison checks that too. A new record type needs its own
// Describe above.
template <typename Record> std::vector<std::string> Describe(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(Describe(record));
    return texts;
}

// An absent list shows as "no list", so it never passes for an empty one.
template <typename Record>
std::optional<std::vector<std::string>> Describe(const std::optional<std::vector<Record>>& records) {
    if (!records)
        return std::nullopt;
    return Describe(*records);
}
