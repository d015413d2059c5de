#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The persistent store of strings and integers under string keys; one value per key.
// Writes since the last Flush are one unit: Flush makes them durable together, and reads see them at once.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int>;

    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) = 0;
    // A key that holds the other kind reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;

    // Every entry, ordered by key: for state dumps and checks, not for the app's logic.
    virtual std::vector<std::pair<std::string, Value>> Entries() = 0;
};
