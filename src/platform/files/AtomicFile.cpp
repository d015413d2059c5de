/*
 * Replaces a file through POSIX calls: the content goes into a temporary file, which is then
 * renamed over the target. The content is synced before the rename; otherwise a crash could leave
 * the target's name on data that never reached the disk.
 */
#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part: if 60 of 100 bytes are taken, the next round offers the
        // other 40.
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal interrupted the call before it wrote anything, so the same bytes are offered
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content,
                           std::string_view temporaryPrefix, std::filesystem::perms permissions) {
    // A bare name such as "a.txt" has an empty parent path and means the current folder.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::string temporary = (folder / (std::string(temporaryPrefix) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    // mkstemp creates the file for its owner only, whatever the caller wants.
    const bool durable = ::fchmod(descriptor, static_cast<mode_t>(permissions)) == 0 &&
                         WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Closed even when writing failed, so the descriptor does not leak.
    const bool closed = ::close(descriptor) == 0;
    if (!durable || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder's entry is on disk.
    return SyncFolder(folder);
}
