/*
 * Turns the user's stored data into one text of lines, and such a text back into checked Contents,
 * which the caller gets without a store being touched. Write collects the lines kind by kind,
 * escapes each and closes with their count. Read goes from the outside in: size, header, closing
 * count, then one LineReader that takes the data lines in file order and remembers the names seen
 * so far. Escaping has two layers: KeyList's for separators inside a field, and the one here for
 * line breaks and "\". The first fault ends the reading, and no partial Contents are returned.
 */
#include "storage/Backup.h"

#include "settings/Utf8.h"
#include "storage/KeyList.h"
#include "storage/ProfilChoices.h"
#include "storage/ProfilFields.h"
#include "storage/StoredDate.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <set>
#include <span>

namespace {

// The entry kinds, in the order they are written.
struct EntryKind {
    std::string_view line;
    std::string_view listKey;
    std::size_t fieldCount;
};

// Write takes the first two rows as the contacts and the rest as entries of the data sheet, so a
// row's place decides where its lines go. The field count includes the name: "Mama;0664 1234567"
// has 2.
constexpr std::array<EntryKind, 5> EntryKinds = {{
    {"Angehoeriger", StoredKeys::AngehoerigeKeys, 2},
    {"Sonstiger", StoredKeys::SonstigeKeys, 3},
    {"Krankheit", StoredKeys::KrankheitenKeys, 3},
    {"Allergie", StoredKeys::AllergienKeys, 4},
    {"Medikament", StoredKeys::MedikamenteKeys, 3},
}};

constexpr std::string_view ProfilLine = "Profil";
constexpr std::string_view RegionLine = "Region";
constexpr std::string_view NutzungsbedingungenLine = "Nutzungsbedingungen";
constexpr std::string_view ZuletztAktualisiertLine = "ZuletztAktualisiert";
// LineReader knows no such kind, so an "Ende" line among the data lines is refused as unknown.
constexpr std::string_view EndLine = "Ende";

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

// Undoes Escaped in one pass from the left, so "\\n" gives "\" and "n", not a line break. A "\" at
// the end or before another character yields none.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == '\\')
            plain += '\\';
        else if (text[i] == 'n')
            plain += '\n';
        else if (text[i] == 'r')
            plain += '\r';
        else
            return std::nullopt;
    }
    return plain;
}

// The whole text must be one number that fits an int: "12a", "" and "+3" give none, while "-1" is
// accepted.
std::optional<int> NumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// Why a text cannot be stored as it is, or none: what the screens could not show. A value may hold line
// breaks and tabs, which the backup carries; a name, one row's label, holds no control character at all.
std::optional<std::string> TextFault(std::string_view text, bool isName) {
    if (!Utf8::IsValid(text))
        return std::string("Text, der kein gültiges UTF-8 ist");
    // The cast matters where char is signed: the bytes of "ä" would be negative there and count as
    // below 0x20.
    const auto control = std::ranges::find_if(text, [isName](char c) {
        const bool isLayout = c == '\n' || c == '\r' || c == '\t';
        return (static_cast<unsigned char>(c) < 0x20 && (isName || !isLayout)) || c == '\x7F';
    });
    if (control == text.end())
        return std::nullopt;
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(*control)));
    return std::string(isName ? "ein Name mit einem Steuerzeichen (" : "ein Steuerzeichen (") + code + ")";
}

// Reads the data lines one at a time into the contents, remembering the names already taken.
class LineReader {
public:
    std::optional<std::string> Take(std::string_view line) {
        // Splits at the first ";" alone, so the rest keeps its own: "Krankheit;Asthma;2010;in
        // Behandlung" gives the kind "Krankheit" and the rest "Asthma;2010;in Behandlung".
        const auto separator = line.find(';');
        const auto kind = line.substr(0, separator);
        const auto rest =
            separator == std::string_view::npos ? std::string_view{} : line.substr(separator + 1);
        if (separator == std::string_view::npos)
            return "eine Zeile ohne Angaben (" + Quoted(kind) + ")";
        if (const auto entry = std::ranges::find(EntryKinds, kind, &EntryKind::line);
            entry != EntryKinds.end())
            return TakeEntry(*entry, rest);
        if (kind == ProfilLine)
            return TakeProfil(rest);
        if (kind == RegionLine)
            return TakeOnce(contents.region, rest, RegionLine, IsRegionId(rest));
        if (kind == ZuletztAktualisiertLine)
            return TakeOnce(contents.zuletztAktualisiert, rest, ZuletztAktualisiertLine,
                            StoredDateFromText(rest).has_value());
        if (kind == NutzungsbedingungenLine) {
            if (contents.nutzungsbedingungen)
                return Twice(NutzungsbedingungenLine);
            if (rest != "0" && rest != "1")
                return "Nutzungsbedingungen muss 0 oder 1 sein, nicht " + Quoted(rest);
            contents.nutzungsbedingungen = *NumberOf(rest);
            return std::nullopt;
        }
        return "unbekannte Art von Angabe " + Quoted(kind);
    }

    Backup::Contents contents;

private:
    static bool IsRegionId(std::string_view id) {
        return !id.empty() && id.find_first_of(",;") == std::string_view::npos;
    }

    static std::string Twice(std::string_view what) { return std::string(what) + " kommt zweimal vor"; }

    std::optional<std::string> TakeOnce(std::optional<std::string>& slot, std::string_view value,
                                        std::string_view what, bool isValid) {
        if (slot)
            return Twice(what);
        if (!isValid)
            return "ungültige Angabe " + Quoted(value) + " bei " + std::string(what);
        slot = std::string(value);
        return std::nullopt;
    }

    std::optional<std::string> TakeEntry(const EntryKind& kind, std::string_view value) {
        // The value as the store holds it, separators inside a name or field escaped.
        auto fields = KeyList::Fields(value);
        // An unescaped ";" inside a name shows up here as one field too many:
        // "Angehoeriger;A;B;0664" has 3 where 2 are wanted.
        if (fields.size() != kind.fieldCount)
            return std::string(kind.line) + " braucht " + std::to_string(kind.fieldCount) +
                   " Felder, hier sind es " + std::to_string(fields.size()) +
                   " (ein ; im Namen oder in einer Angabe?)";
        const auto name = fields.front();
        if (name.empty())
            return std::string(kind.line) + " ohne Namen";
        if (auto fault = TextFault(name, true))
            return fault;
        if (IsFixedKey(name))
            return "der Name " + Quoted(name) + " ist ein fester Schlüssel der App";
        // One set serves all the kinds, since a name is itself the entry's key in the store: a
        // Krankheit and an Allergie both called "Asthma" would overwrite each other.
        if (!names_.insert(name).second)
            return "der Name " + Quoted(name) + " kommt zweimal vor";
        contents.entries.push_back({kind.listKey, std::move(fields)});
        return std::nullopt;
    }

    std::optional<std::string> TakeProfil(std::string_view rest) {
        const auto separator = rest.find(';');
        const auto key = rest.substr(0, separator);
        const auto field = std::ranges::find(ProfilFields, key, &ProfilField::key);
        if (separator == std::string_view::npos || field == ProfilFields.end())
            return "unbekanntes Feld des Datenblatts " + Quoted(key);
        if (std::ranges::find(contents.profil, field->key, [](const auto& set) { return set.first; }) !=
            contents.profil.end())
            return Twice(field->key);
        // A choice is taken as the option it names, as the edit screen shows it.
        contents.profil.emplace_back(field->key,
                                     ProfilChoices::Normalised(field->key, rest.substr(separator + 1)));
        return std::nullopt;
    }

    std::set<std::string, std::less<>> names_;
};

// The lines of the text, each without its line break; none when the text does not end with one.
std::optional<std::vector<std::string_view>> LinesOf(std::string_view text) {
    // Demanding the last line break catches a cut inside the closing line: "Ende;12" cut to
    // "Ende;1" has none.
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    auto lines = Split(text.substr(0, text.size() - 1), '\n');
    // Lets a file whose line ends have become CRLF be read. A carriage return inside a value is
    // written escaped, so it is not lost here.
    for (auto& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

Backup::Error Truncated() {
    return {"Die Sicherung ist unvollständig: das Ende der Datei fehlt."};
}

} // namespace

namespace Backup {

std::string TooLargeMessage() {
    return "Die Datei ist zu groß für eine Sicherung (mehr als " + std::to_string(MaxBytes / 1024) + " KB).";
}

std::string Write(KeyValueStore& store) {
    std::vector<std::string> lines;
    // Escapes the finished line, so a value KeyList has already escaped gets its "\" doubled: the
    // name "A;B" with the number 1 is stored as ";A\sB;1" and written as "Angehoeriger;;A\\sB;1".
    // Read undoes this layer first and leaves the other to KeyList::Fields.
    const auto add = [&lines](std::string_view kind, std::string_view value) {
        lines.push_back(Escaped(std::string(kind) + ";" + std::string(value)));
    };
    const auto addEntries = [&](const EntryKind& kind) {
        // A listed name without a value is left out, so it does not enter the closing count
        // either.
        for (const auto& name : KeyList::Names(store.GetString(kind.listKey)))
            if (store.HasKey(name))
                add(kind.line, store.GetString(name));
    };
    // The contacts, the data sheet, then its entries: the order a reader of the file expects.
    addEntries(EntryKinds[0]);
    addEntries(EntryKinds[1]);
    for (const auto& field : ProfilFields)
        if (store.HasKey(field.key))
            add(ProfilLine, std::string(field.key) + ";" + store.GetString(field.key));
    for (const auto& kind : std::span(EntryKinds).subspan(2))
        addEntries(kind);
    if (store.HasKey(StoredKeys::Region))
        add(RegionLine, store.GetString(StoredKeys::Region));
    // A number other than 1 becomes "0", the only other value LineReader accepts.
    if (store.HasKey(StoredKeys::Nutzungsbedingungen))
        add(NutzungsbedingungenLine, store.GetInt(StoredKeys::Nutzungsbedingungen) == 1 ? "1" : "0");
    if (store.HasKey(StoredKeys::ZuletztAktualisiert))
        add(ZuletztAktualisiertLine, store.GetString(StoredKeys::ZuletztAktualisiert));

    std::string text = std::string(FormatName) + ";" + std::to_string(Version) + "\n";
    for (const auto& line : lines)
        text += line + "\n";
    text += std::string(EndLine) + ";" + std::to_string(lines.size()) + "\n";
    return text;
}

std::variant<Contents, Error> Read(std::string_view text) {
    if (text.size() > MaxBytes)
        return Error{TooLargeMessage()};
    // The header is checked before the closing line, so a file of another kind is called no backup
    // rather than an incomplete one. A text without a line break is taken whole here.
    const auto header = Split(text.substr(0, text.find('\n')), ';');
    if (header.size() != 2 || header[0] != FormatName)
        return Error{"Die Datei ist keine Kavelin-Sicherung."};
    // This piece comes from the raw text, before LinesOf strips carriage returns, so with CRLF
    // line ends it still carries one.
    if (TrimLineBreaks(header[1]) != std::to_string(Version))
        return Error{"Die Sicherung hat die Version " + Quoted(TrimLineBreaks(header[1])) +
                     "; diese App liest nur Version " + std::to_string(Version) + "."};
    const auto lines = LinesOf(text);
    if (!lines || lines->size() < 2)
        return Truncated();
    const auto end = Split(lines->back(), ';');
    const auto count = end.size() == 2 ? NumberOf(end[1]) : std::nullopt;
    // The data lines are all but the header and the closing line: with 3 of them the text has 5
    // lines, and "Ende;3" matches 5 - 2. A negative count turns into a huge size and matches
    // nothing.
    if (end.front() != EndLine || !count || static_cast<std::size_t>(*count) != lines->size() - 2)
        return Truncated();

    LineReader reader;
    for (std::size_t i = 1; i + 1 < lines->size(); ++i) {
        const auto line = Unescaped((*lines)[i]);
        // The looser test of the whole line comes first, so Take has valid UTF-8 to quote in its
        // messages. A name is tested again there, more strictly.
        auto fault = line ? TextFault(*line, false) : std::optional<std::string>("ein ungültiges \\-Zeichen");
        if (!fault)
            fault = reader.Take(*line);
        // The index counts the header as 0, so the first data line, index 1, is reported as "Zeile
        // 2".
        if (fault)
            return Error{"Zeile " + std::to_string(i + 1) + " der Sicherung: " + *fault + "."};
    }
    return std::move(reader.contents);
}

} // namespace Backup
