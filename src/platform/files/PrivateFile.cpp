/*
 * Creates a file by an exclusive open, whose EEXIST failure counts as success: the file is already
 * there.
 */
#include "platform/files/PrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool CreatePrivateFile(const std::filesystem::path& file) {
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(OwnerOnly));
    if (descriptor < 0)
        return errno == EEXIST;
    return ::close(descriptor) == 0;
}
