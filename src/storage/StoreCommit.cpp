/*
 * Counts open units in one process-wide counter and lets a flush through to the store only while
 * it is zero, so each BeginUnit needs its EndUnit before anything commits.
 */
#include "storage/StoreCommit.h"

namespace {

FlushResult last = FlushResult::Committed;
int openUnits = 0;

} // namespace

namespace StoreCommit {

bool Flush(KeyValueStore& store) {
    if (openUnits > 0)
        return true;
    last = store.Flush();
    return last == FlushResult::Committed;
}

void BeginUnit() {
    ++openUnits;
}

bool EndUnit(KeyValueStore& store) {
    if (openUnits > 0)
        --openUnits;
    return Flush(store);
}

FlushResult Last() {
    return last;
}

void Forget() {
    last = FlushResult::Committed;
    openUnits = 0;
}

} // namespace StoreCommit
