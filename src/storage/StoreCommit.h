#pragma once

#include "platform/KeyValueStore.h"

// Every changing storage operation ends here: the flush, and what became of it for the screen that
// asked, which tells the user why a save did not reach the disk.
namespace StoreCommit {

// True when the writes since the last flush are on the disk. Inside a unit it commits nothing and says
// true: the unit's end decides for all of its writes.
bool Flush(KeyValueStore& store);
// Opens a unit: the flushes of the operations until EndUnit are held back, so a change made of several
// operations reaches the disk whole or not at all. Units may nest; the outermost one commits.
void BeginUnit();
// Commits the unit's writes, as Flush does; true when they are on the disk.
bool EndUnit(KeyValueStore& store);
// The result of the last flush since Forget.
FlushResult Last();
void Forget();

} // namespace StoreCommit
