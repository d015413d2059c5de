#include "storage/StoreCommit.h"

namespace {

FlushResult last = FlushResult::Committed;

} // namespace

namespace StoreCommit {

bool Flush(KeyValueStore& store) {
    last = store.Flush();
    return last == FlushResult::Committed;
}

FlushResult Last() {
    return last;
}

void Forget() {
    last = FlushResult::Committed;
}

} // namespace StoreCommit
