#pragma once

#include "platform/PictureCodec.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

// The pictures with pixels that the proxies show, each under a revision of its own that QML finds it by.
// A revision is never given twice in the process, because QML's image cache is shared by every engine
// and would hand back an old picture for a URL it has seen. Image providers may be asked from QML's
// loader thread, so every call is safe from any thread.
class NodePictures {
public:
    // The revision the picture is shown under from now on.
    std::uint64_t Add(PictureRef picture);
    void Remove(std::uint64_t revision);
    // Null for a revision that is no longer shown.
    PictureRef Find(std::uint64_t revision) const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, PictureRef> shown_;
};
