#pragma once

#include "platform/KeyValueStore.h"

// The profile's English view as the store remembers it between starts. It is a choice of this device's
// reader, not the user's data: a backup does not carry it and a restore leaves it as it is.
namespace EnglischeAnsicht {

bool IsStored(KeyValueStore& store);
// Writes the choice without a flush. A key that holds an entry's text (an entry given the name before the
// app used it) is left as it is: the choice is then not remembered, and no entry is lost.
void Store(KeyValueStore& store, bool isEnglisch);

} // namespace EnglischeAnsicht
