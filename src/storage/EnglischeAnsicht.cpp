/*
 * Keeps a yes/no choice as 1 or 0 under one key, and writes it only while that key holds no text.
 */
#include "storage/EnglischeAnsicht.h"

#include "storage/StoredKeys.h"

bool EnglischeAnsicht::IsStored(KeyValueStore& store) {
    return store.GetInt(StoredKeys::IsEnglischeAnsicht, 0) == 1;
}

void EnglischeAnsicht::Store(KeyValueStore& store, bool isEnglisch) {
    if (!store.FindString(StoredKeys::IsEnglischeAnsicht).value_or("").empty())
        return;
    store.SetInt(StoredKeys::IsEnglischeAnsicht, isEnglisch ? 1 : 0);
}
