/*
 * Hands the replacement to the platform's overload, adding the temporary file's name prefix,
 * ".a.png." for a.png, and permissions 0644.
 */
#include "contentserver/AtomicFile.h"

#include "platform/files/AtomicFile.h"

#include <string>

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content) {
    using std::filesystem::perms;
    return ReplaceFileAtomically(file, content, "." + file.filename().string() + ".",
                                 perms::owner_read | perms::owner_write | perms::group_read |
                                     perms::others_read);
}
