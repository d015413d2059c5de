#pragma once

#include "platform/KeyValueStore.h"

// Every changing storage operation ends here: the flush, and what became of it for the screen that
// asked, which tells the user why a save did not reach the disk.
namespace StoreCommit {

// True when the writes since the last flush are on the disk.
bool Flush(KeyValueStore& store);
// The result of the last flush since Forget.
FlushResult Last();
void Forget();

} // namespace StoreCommit
