/*
 * Turns a request target into a plain file name: decodes it, strips the folder prefix and checks
 * the rest, refusing separators and dot names with 400 and names outside the served ones with 404.
 */
#include "contentserver/ContentPath.h"

#include "server/ServerProtocol.h"

namespace {

constexpr int BadRequest = 400;
constexpr int NotFound = 404;

ContentPath Refused(int status) {
    return {{}, status};
}

} // namespace

ContentPath ResolveContentPath(std::string_view target) {
    const auto decoded = ServerProtocol::PercentDecode(target);
    if (!decoded)
        return Refused(BadRequest);
    if (!decoded->starts_with(ServerProtocol::Folder))
        return Refused(NotFound);
    auto name = decoded->substr(ServerProtocol::Folder.size());
    // The length 3 keeps the NUL in the set; a name containing one would be cut short as a C
    // string.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || name == "." || name == "..")
        return Refused(BadRequest);
    // Hidden files are never content; the counter updates write their temporary files as such.
    if (name.empty() || name.starts_with('.'))
        return Refused(NotFound);
    return {std::move(name), 0};
}
