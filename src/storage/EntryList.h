/*
 * Ties one record type to KeyList: two function pointers turn a record into its fields and a
 * stored value back into a record, while KeyList does the storing and its results are passed on.
 * It holds no records itself; each call works on the store it is given.
 */
#pragma once

#include "platform/KeyValueStore.h"
#include "storage/KeyList.h"

#include <optional>
#include <string_view>
#include <vector>

// One kind of record kept in the key-list scheme of KeyList: its list key, its stored fields (the name
// first) and the conversion of a stored value back into a record.
template <typename Record> class EntryList {
public:
    using FieldsOf = std::vector<std::string_view> (*)(const Record&);
    using ConvertFrom = Record (*)(std::string_view value);

    constexpr EntryList(std::string_view listKey, FieldsOf fieldsOf, ConvertFrom convertFrom)
        : listKey_(listKey)
        , fieldsOf_(fieldsOf)
        , convertFrom_(convertFrom) {}

    bool Save(KeyValueStore& store, const Record& record) const {
        return KeyList::SaveEntry(store, listKey_, fieldsOf_(record));
    }

    bool SaveAt(KeyValueStore& store, const Record& record, std::size_t position) const {
        return KeyList::SaveEntryAt(store, listKey_, fieldsOf_(record), position);
    }

    // The old entry is found by the name in `alt` alone, and its other fields are not compared.
    // `neu` may carry a different name.
    bool Update(KeyValueStore& store, const Record& neu, const Record& alt) const {
        return KeyList::UpdateEntry(store, listKey_, fieldsOf_(alt).front(), fieldsOf_(neu));
    }

    bool Delete(KeyValueStore& store, const Record& record) const {
        return KeyList::DeleteEntry(store, listKey_, fieldsOf_(record).front());
    }

    std::optional<std::vector<Record>> Load(KeyValueStore& store) const {
        const auto values = KeyList::LoadValues(store, listKey_);
        // None means the key list is empty. A list whose names have no values gives an empty
        // vector instead.
        if (!values)
            return std::nullopt;
        std::vector<Record> records;
        records.reserve(values->size());
        for (const auto& value : *values)
            records.push_back(convertFrom_(value));
        return records;
    }

private:
    std::string_view listKey_;
    FieldsOf fieldsOf_;
    ConvertFrom convertFrom_;
};
