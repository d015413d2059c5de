/*
 * Walks the body from "&" to "&", splits each piece at its first "=" and decodes both halves on
 * their own, so an escaped separator stays text.
 */
#include "contentserver/FormDecoding.h"

#include "server/ServerProtocol.h"

#include <algorithm>
#include <string>

namespace {

std::optional<std::string> DecodeComponent(std::string_view text) {
    std::string blanks(text);
    // Must precede the percent-decoding: "a+b%2Bc" becomes "a b+c", whereas the other order would
    // blank the escaped plus too.
    std::ranges::replace(blanks, '+', ' ');
    return ServerProtocol::PercentDecode(blanks);
}

} // namespace

std::optional<Form> DecodeForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const auto end = body.find('&');
        const auto piece = body.substr(0, end);
        // After the last piece, npos + 1 would wrap to 0, remove nothing and loop forever.
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        if (piece.empty())
            continue;
        const auto equals = piece.find('=');
        auto name = DecodeComponent(piece.substr(0, equals));
        auto value = DecodeComponent(equals == std::string_view::npos ? "" : piece.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        form.push_back({std::move(*name), std::move(*value)});
    }
    return form;
}
