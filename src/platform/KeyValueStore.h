#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What a Flush did with the writes before it.
enum class FlushResult {
    Committed,
    // The disk has no room for them.
    NoSpace,
    // The store may not be written: a read-only file or folder, or no database in its place.
    ReadOnly,
};

// The persistent store of strings and integers under string keys; one value per key.
// Writes since the last Flush are one unit: Flush makes them durable together, and reads see them at once.
// A unit that cannot be committed is undone whole: reads show what is on the disk, and the next write
// tries again.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int>;

    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) = 0;
    // A key that holds the other kind reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    // The text under `key`, or none when the key is not stored; a key of the other kind reads as "".
    virtual std::optional<std::string> FindString(std::string_view key) {
        if (!HasKey(key))
            return std::nullopt;
        return GetString(key);
    }
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual FlushResult Flush() = 0;
    // The file name a damaged store was moved aside to when this one was opened, or "" when it was sound.
    virtual std::string MovedAsideAs() const = 0;

    // Every entry, ordered by key: for state dumps and checks, not for the app's logic.
    virtual std::vector<std::pair<std::string, Value>> Entries() = 0;

    // Another connection to the same store, for work on another thread: this one's reads see its
    // writes once they are flushed, all of them at once. None where the store has no second connection.
    virtual std::unique_ptr<KeyValueStore> Connect() const { return nullptr; }

    // The reads between these two see one state of the store and share one transaction, where the
    // store has them; a write between them belongs to the writes since the last Flush, as always.
    virtual void BeginRead() {}
    virtual void EndRead() {}
};

// Reads a list of values, or any group of reads, in one read transaction of the store.
class ReadTogether {
public:
    explicit ReadTogether(KeyValueStore& store)
        : store_(store) {
        store_.BeginRead();
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;
    ~ReadTogether() { store_.EndRead(); }

private:
    KeyValueStore& store_;
};
