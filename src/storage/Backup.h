#pragma once

#include "platform/KeyValueStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The backup file: every piece of the user's data as one text of lines, fields joined by ";" as in the
// store. It begins with the format and its version and ends with a line that counts the lines between,
// so a cut-off file is told from a whole one:
//
//   Kavelin-Sicherung;1
//   Angehoeriger;Mama;0664 1234567
//   Profil;P_Vorname;Anna
//   Krankheit;Asthma;2010;in Behandlung
//   Region;5
//   Ende;3
//
// Entries keep the order of their key list, and their values the stored form: a name or field that
// holds a separator is escaped as the store escapes it (KeyList). Line breaks and "\" inside a value are
// written as "\n",
// "\r" and "\\", so every value fits on its line.
namespace Backup {

inline constexpr std::string_view FormatName = "Kavelin-Sicherung";
inline constexpr int Version = 1;
// Far more than any data sheet and contact list; a larger file is not read.
inline constexpr std::size_t MaxBytes = 1024 * 1024;

// One stored entry: the key list it belongs to and its fields, the name first.
struct Entry {
    std::string_view listKey;
    std::vector<std::string> fields;
};

// What a backup holds, checked: names unique, storable and free of the fixed keys.
struct Contents {
    std::vector<Entry> entries;
    std::vector<std::pair<std::string_view, std::string>> profil;
    std::optional<std::string> region;
    std::optional<int> nutzungsbedingungen;
    std::optional<std::string> zuletztAktualisiert;
};

// What is wrong with a backup, in words for the user.
struct Error {
    std::string message;
};

// Why a text over MaxBytes is not read.
std::string TooLargeMessage();

// The user's data in the store, as a backup text.
std::string Write(KeyValueStore& store);

// The whole text checked, line by line; the first fault found is the error.
std::variant<Contents, Error> Read(std::string_view text);

} // namespace Backup
