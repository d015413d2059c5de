#include "storage/KeyList.h"

#include "storage/StoreCommit.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

#include <algorithm>

namespace {

constexpr char NameSeparator = ',';
constexpr char FieldSeparator = ';';
// A key list or value written with its pieces escaped begins with ";", which none written before
// does: a name was never empty and held neither separator. So every text written before reads as it
// was, escape characters included, and only a piece that holds a separator needs the escaped form.
constexpr char EscapedMark = ';';
constexpr char Escape = '\\';

bool HoldsAny(std::string_view piece, std::string_view characters) {
    return piece.find_first_of(characters) != std::string_view::npos;
}

std::string Escaped(std::string_view piece) {
    std::string escaped;
    for (const char c : piece) {
        if (c == Escape)
            escaped += "\\\\";
        else if (c == NameSeparator)
            escaped += "\\k";
        else if (c == FieldSeparator)
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

// An unknown escape, which no writer makes, stands for itself.
std::string Unescaped(std::string_view piece) {
    std::string plain;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != Escape || i + 1 == piece.size()) {
            plain += piece[i];
            continue;
        }
        const char code = piece[++i];
        if (code == 'k')
            plain += NameSeparator;
        else if (code == 's')
            plain += FieldSeparator;
        else if (code == Escape)
            plain += Escape;
        else
            (plain += Escape) += code;
    }
    return plain;
}

// The pieces joined by `separator`: as they are when none holds a separator, else escaped after the
// mark.
template <typename Pieces>
std::string Joined(const Pieces& pieces, char separator, std::string_view reserved) {
    const bool escape =
        std::ranges::any_of(pieces, [reserved](std::string_view p) { return HoldsAny(p, reserved); });
    std::string text;
    if (escape)
        text += EscapedMark;
    bool first = true;
    for (const std::string_view piece : pieces) {
        if (!first)
            text += separator;
        first = false;
        text += escape ? Escaped(piece) : std::string(piece);
    }
    return text;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    const bool escaped = text.starts_with(EscapedMark);
    if (escaped)
        text.remove_prefix(1);
    std::vector<std::string> pieces;
    for (const auto piece : Split(text, separator))
        pieces.push_back(escaped ? Unescaped(piece) : std::string(piece));
    return pieces;
}

// A field holding ";" needs the escaped form; a name holding "," or ";" does in the key list.
std::string JoinFields(std::span<const std::string_view> fields) {
    return Joined(fields, FieldSeparator, ";");
}

std::string JoinNames(const std::vector<std::string>& names) {
    return Joined(names, NameSeparator, ",;");
}

} // namespace

namespace KeyList {

std::vector<std::string> Names(std::string_view keyList) {
    // A key list "" names nothing, not one empty name.
    return keyList.empty() ? std::vector<std::string>{} : SplitText(keyList, NameSeparator);
}

std::vector<std::string> Fields(std::string_view value) {
    return SplitText(value, FieldSeparator);
}

bool IsTaken(KeyValueStore& store, std::string_view name) {
    return IsFixedKey(name) || store.HasKey(name);
}

bool SaveEntry(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields) {
    return SaveEntryAt(store, listKey, fields, std::string_view::npos);
}

bool SaveEntryAt(KeyValueStore& store, std::string_view listKey, std::span<const std::string_view> fields,
                 std::size_t position) {
    const auto name = fields.front();
    if (name.empty() || IsTaken(store, name))
        return false;
    store.SetString(name, JoinFields(fields));
    // A name listed without a value (left by a hand edit or an old fault) is listed once, not twice.
    auto names = Names(store.GetString(listKey));
    if (std::ranges::find(names, name) == names.end())
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(position, names.size())),
                     std::string(name));
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

bool UpdateEntry(KeyValueStore& store, std::string_view listKey, std::string_view oldName,
                 std::span<const std::string_view> newFields) {
    const auto newName = newFields.front();
    if (newName.empty() || (newName != oldName && IsTaken(store, newName)))
        return false;
    auto names = Names(store.GetString(listKey));
    const auto old = std::ranges::find(names, oldName);
    if (old == names.end())
        return false;
    *old = std::string(newName);
    store.DeleteKey(oldName);
    store.SetString(newName, JoinFields(newFields));
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

bool DeleteEntry(KeyValueStore& store, std::string_view listKey, std::string_view name) {
    store.DeleteKey(name);
    auto names = Names(store.GetString(listKey));
    std::erase(names, name);
    store.SetString(listKey, JoinNames(names));
    return StoreCommit::Flush(store);
}

void WriteList(KeyValueStore& store, std::string_view listKey,
               std::span<const std::vector<std::string>> entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& fields : entries) {
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        store.SetString(views.front(), JoinFields(views));
        names.push_back(fields.front());
    }
    store.SetString(listKey, JoinNames(names));
}

std::optional<std::vector<std::string>> LoadValues(KeyValueStore& store, std::string_view listKey) {
    const ReadTogether read(store);
    const auto keyList = store.GetString(listKey);
    if (keyList.empty())
        return std::nullopt;
    std::vector<std::string> values;
    for (const auto& name : Names(keyList)) {
        if (auto value = store.FindString(name))
            values.push_back(std::move(*value));
    }
    return values;
}

} // namespace KeyList
