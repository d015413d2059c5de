/*
 * Maps revisions to pictures behind one mutex: NodeProxy adds and removes entries, and
 * NodePictureProvider looks them up by number.
 */
#include "platform/qt/bridge/NodePictures.h"

#include <atomic>
#include <utility>

namespace {

std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    // The first revision is 1, so NodeProxy can use 0 for no picture and Remove(0) erases nothing.
    return ++last;
}

} // namespace

std::uint64_t NodePictures::Add(PictureRef picture) {
    const auto revision = NextRevision();
    const std::lock_guard lock(mutex_);
    shown_.emplace(revision, std::move(picture));
    return revision;
}

void NodePictures::Remove(std::uint64_t revision) {
    const std::lock_guard lock(mutex_);
    shown_.erase(revision);
}

PictureRef NodePictures::Find(std::uint64_t revision) const {
    const std::lock_guard lock(mutex_);
    const auto found = shown_.find(revision);
    return found != shown_.end() ? found->second : nullptr;
}
