#include "contentserver/ContentFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Non-blocking, so that opening a FIFO put in the folder returns at once (and is then refused).
int OpenWithoutFollowing(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

// A link is opened through its target only when that target's folder is the content folder's real one.
int OpenLinkInside(const std::filesystem::path& folder, const std::filesystem::path& link) {
    std::error_code error;
    const auto target = std::filesystem::canonical(link, error);
    if (error)
        return -1;
    const auto realFolder = std::filesystem::canonical(folder, error);
    if (error || target.parent_path() != realFolder)
        return -1;
    return OpenWithoutFollowing(target);
}

std::optional<std::string> ReadAll(int fd) {
    struct stat status {};
    // Only regular files: a FIFO or device would block or never end.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const auto got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break; // shortened while read: serve what is there
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

} // namespace

std::optional<std::string> ReadContentFile(const std::filesystem::path& folder, const std::string& name) {
    const auto file = folder / name;
    int fd = OpenWithoutFollowing(file);
    if (fd < 0 && errno == ELOOP)
        fd = OpenLinkInside(folder, file);
    if (fd < 0)
        return std::nullopt;
    const FileDescriptor open(fd);
    return ReadAll(open.get());
}
