/*
 * Turns the text of a script into typed commands and error messages, without running anything. The
 * text is cut into lines, and each line gets a reader that hands out words from the front. The
 * first word picks a row of a table, whose parse function takes the arguments from that same
 * reader, so the order in which it asks for words is their order in the script. A line is refused
 * by throwing; the loop over the lines catches that, notes the message and goes on with the next
 * line.
 */
#include "automation/ScenarioScript.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace {

using namespace Scenario;

// Why a line was refused; caught per line, so one bad line does not hide the next.
struct Malformed {
    // Holds no line number, since the code that throws does not know it; ParseScenario puts it in
    // front.
    std::string reason;
};

bool IsBlank(char each) {
    return each == ' ' || each == '\t';
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The words of one command line.
class LineReader {
public:
    explicit LineReader(std::string_view line)
        : rest_(line) {}

    // The next word, or none at the end of the line.
    std::optional<std::string> Word() {
        // Any number of blanks may stand before a word. The blank that ends a word stays in
        // `rest_`, which Rest relies on.
        SkipBlanks();
        if (rest_.empty())
            return std::nullopt;
        // A quote has a meaning only at the start of a word: a"b is read as three plain
        // characters. An empty pair of quotes gives an empty word, which is not the same as no
        // word.
        if (rest_.front() == '"')
            return QuotedWord();
        std::size_t length = 0;
        while (length < rest_.size() && !IsBlank(rest_[length]))
            ++length;
        return Take(length);
    }
    // For an argument that must be there. `what` goes into the message, as in "missing ID". A word
    // that is empty because it was quoted passes.
    std::string Word(std::string_view what) {
        auto word = Word();
        if (!word)
            throw Malformed{"missing " + std::string(what)};
        return *word;
    }
    // Everything after the blank that ended the last word.
    std::string Rest() {
        // Drops one blank and no more, so `type name  x` with two blanks before the x gives " x".
        // Quotes are kept as characters, and at the end of the line the result is an empty text,
        // not an error.
        if (!rest_.empty() && IsBlank(rest_.front()))
            rest_.remove_prefix(1);
        return Take(rest_.size());
    }
    void ExpectEnd() {
        if (const auto extra = Word())
            throw Malformed{"unexpected " + Quoted(*extra)};
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && IsBlank(rest_.front()))
            rest_.remove_prefix(1);
    }
    // Expects the opening quote at the front. There is no escape sign: the next quote ends the
    // word, so a quoted word cannot contain one.
    std::string QuotedWord() {
        const auto close = rest_.find('"', 1);
        if (close == std::string_view::npos)
            throw Malformed{"a quote that is not closed"};
        // Refuses `"a"b`, which would otherwise fall apart into the two words a and b.
        if (close + 1 < rest_.size() && !IsBlank(rest_[close + 1]))
            throw Malformed{"no blank after the closing quote"};
        // For `"a b" c` the closing quote is at 4: three characters from 1 on give `a b`, and
        // dropping five leaves ` c`.
        auto word = std::string(rest_.substr(1, close - 1));
        rest_.remove_prefix(close + 1);
        return word;
    }
    std::string Take(std::size_t length) {
        auto taken = std::string(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }

    // What has not been read yet; it shrinks from the front only. It is a view, so the text given
    // to the constructor must outlive the reader, while the words handed out are copies.
    std::string_view rest_;
};

// The whole word must be the number: for "12px" the conversion stops before the p, `end` is not
// the end of the word, and the word is refused. So are an empty word, a leading "+" and a value
// too large for the type.
template <typename Number> Number NumberFrom(const std::string& word, std::string_view what) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
        throw Malformed{std::string(what) + " must be a number, not " + Quoted(word)};
    // from_chars also accepts "inf" and "nan". A nan would slip through the range checks of the
    // callers, because each `<` or `>` with it is false.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            throw Malformed{std::string(what) + " must be finite, not " + Quoted(word)};
    return number;
}

double SecondsFrom(LineReader& words) {
    const auto seconds = NumberFrom<double>(words.Word("SECONDS"), "SECONDS");
    if (seconds < 0)
        throw Malformed{"SECONDS must not be negative"};
    return seconds;
}

Action ParseToggle(LineReader& words) {
    auto id = words.Word("ID");
    const auto state = words.Word("on or off");
    if (state != "on" && state != "off")
        throw Malformed{"toggle takes on or off, not " + Quoted(state)};
    return SetToggle{std::move(id), state == "on"};
}

Action ParseSelect(LineReader& words) {
    auto id = words.Word("ID");
    const auto index = NumberFrom<int>(words.Word("INDEX"), "INDEX");
    // Only the lower bound can be checked here, as the number of options is not known while
    // parsing.
    if (index < 0)
        throw Malformed{"INDEX must not be negative"};
    return Select{std::move(id), index};
}

Action ParseSwipe(LineReader& words) {
    const auto coordinate = [&words](std::string_view name) {
        return NumberFrom<float>(words.Word(name), name);
    };
    const auto x0 = coordinate("X0");
    const auto y0 = coordinate("Y0");
    const auto x1 = coordinate("X1");
    const auto y1 = coordinate("Y1");
    // A gesture, not a wait: its frames are played one by one.
    constexpr double longestSwipe = 60;
    const auto seconds = SecondsFrom(words);
    // With the runner's frames of 0.02 seconds, 60 seconds already make 3000 frames. A swipe of 0
    // seconds is accepted.
    if (seconds > longestSwipe)
        throw Malformed{"a swipe lasts at most 60 seconds"};
    return Swipe{x0, y0, x1, y1, seconds};
}

Action ParseNet(LineReader& words) {
    const auto fault = words.Word("fail, stall, status or ok");
    auto path = words.Word("PATH");
    // Checked before the fault word, so a line with both wrong is reported for its PATH.
    if (path.empty() || path.front() != '/')
        throw Malformed{"PATH must begin with \"/\", not " + Quoted(path)};
    if (fault == "fail")
        return Net{std::move(path), Net::Fault::Fail};
    if (fault == "stall")
        return Net{std::move(path), Net::Fault::Stall};
    if (fault == "ok")
        return Net{std::move(path), Net::Fault::Ok};
    if (fault != "status")
        throw Malformed{"net takes fail, stall, status or ok, not " + Quoted(fault)};
    // Only `status` reads a code. In `net fail /a 500` the 500 is left over, and ParseLine refuses
    // it as unexpected.
    const auto status = NumberFrom<int>(words.Word("CODE"), "CODE");
    // Only a status that fails a request makes sense here.
    if (status < 400 || status > 599)
        throw Malformed{"CODE must lie between 400 and 599"};
    return Net{std::move(path), Net::Fault::Status, status};
}

Action ParsePosition(LineReader& words) {
    const auto first = words.Word("LAT, lost, denied or off");
    if (first == "lost")
        return Position{Position::Kind::Lost};
    if (first == "denied")
        return Position{Position::Kind::Denied};
    if (first == "off")
        return Position{Position::Kind::Off};
    // The first word is already taken from the reader, so it is converted here instead of being
    // read again. A misspelt keyword also ends up here and is reported as a LAT that is not a
    // number.
    const auto latitude = NumberFrom<double>(first, "LAT");
    const auto longitude = NumberFrom<double>(words.Word("LON"), "LON");
    const auto accuracy = NumberFrom<double>(words.Word("ACCURACY"), "ACCURACY");
    if (latitude < -90 || latitude > 90)
        throw Malformed{"LAT must lie between -90 and 90"};
    if (longitude < -180 || longitude > 180)
        throw Malformed{"LON must lie between -180 and 180"};
    if (accuracy < 0)
        throw Malformed{"ACCURACY must not be negative"};
    return Position{Position::Kind::Fix, latitude, longitude, accuracy};
}

Action ParseExpect(LineReader& words) {
    auto id = words.Word("ID");
    // This makes "store" a reserved word: it is never taken as a widget's id, not even in quotes,
    // because the reader has removed them by now.
    if (id == "store") {
        auto key = words.Word("KEY");
        return ExpectStore{std::move(key), words.Rest()};
    }
    auto property = words.Word("PROPERTY");
    return Expect{std::move(id), std::move(property), words.Rest()};
}

Action ParseWait(LineReader& words) {
    const auto seconds = SecondsFrom(words);
    const auto until = words.Word();
    // No further word means that only blanks were left, so this form needs no check for the end of
    // the line.
    if (!until)
        return Wait{seconds};
    if (*until != "until")
        throw Malformed{"unexpected " + Quoted(*until)};
    const auto kind = words.Word("store or file");
    if (kind == "store") {
        auto key = words.Word("KEY");
        return WaitUntil{seconds, WaitUntil::Kind::Store, std::move(key), words.Rest()};
    }
    if (kind == "file") {
        auto name = words.Word("NAME");
        // The table cannot ask for this check, since the value of the `store` form runs to the end
        // of the line. The `file` form therefore makes it itself.
        words.ExpectEnd();
        return WaitUntil{seconds, WaitUntil::Kind::File, std::move(name), ""};
    }
    throw Malformed{"wait until store or file, not " + Quoted(kind)};
}

Action ParseDump(LineReader& words) {
    // The file is optional; a missing one becomes the empty name.
    return Dump{words.Word().value_or("")};
}

using ParseArguments = Action (*)(LineReader&);

struct CommandSyntax {
    std::string_view name;
    ParseArguments parse;
    // False for the commands whose last argument is the rest of the line.
    bool endsAfterArguments;
};

// A new command needs a row here and its type in the Action variant. The lambdas name Action as
// their return type because one that returned Tap, for instance, would not convert to
// ParseArguments.
const CommandSyntax commandSyntaxes[] = {
    {"tap", [](LineReader& words) -> Action { return Tap{words.Word("ID")}; }, true},
    {"type",
     [](LineReader& words) -> Action {
         auto id = words.Word("ID");
         return Type{std::move(id), words.Rest()};
     },
     false},
    {"toggle", ParseToggle, true},
    {"select", ParseSelect, true},
    {"back", [](LineReader&) -> Action { return Back{}; }, true},
    {"swipe", ParseSwipe, true},
    {"wait", ParseWait, false},
    {"offline", [](LineReader&) -> Action { return SetOnline{false}; }, true},
    {"online", [](LineReader&) -> Action { return SetOnline{true}; }, true},
    {"net", ParseNet, true},
    {"position", ParsePosition, true},
    {"expect", ParseExpect, false},
    {"dump", ParseDump, true},
    {"screenshot", [](LineReader& words) -> Action { return Screenshot{words.Word("FILE")}; }, true},
    {"quit", [](LineReader&) -> Action { return Quit{}; }, true},
};

// None for a blank line or a comment.
std::optional<Action> ParseLine(std::string_view line) {
    // Looks at the raw line before any word is read, so a comment may contain an unclosed quote
    // without being refused.
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#')
        return std::nullopt;
    LineReader words(line);
    const auto name = words.Word("command");
    for (const auto& syntax : commandSyntaxes) {
        if (syntax.name != name)
            continue;
        auto action = syntax.parse(words);
        // Runs after the parse function has taken its arguments; if a word is left over, the
        // finished action is dropped with the exception.
        if (syntax.endsAfterArguments)
            words.ExpectEnd();
        return action;
    }
    throw Malformed{"unknown command " + Quoted(name)};
}

} // namespace

ScenarioScript ParseScenario(std::string_view text) {
    ScenarioScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank lines and comments count too, so the numbers match those an editor shows.
        ++lineNumber;
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        // For "a\nb" `end` is 1, the line is "a" and "b" remains. Without a line break `end` is
        // npos, and npos + 1 would wrap to 0: nothing would be removed and the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Takes off the rest of a Windows line end, which would otherwise become part of a typed
        // text or an expected value.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        try {
            if (auto action = ParseLine(line))
                script.commands.push_back({lineNumber, std::move(*action)});
        } catch (const Malformed& malformed) {
            script.errors.push_back("line " + std::to_string(lineNumber) + ": " + malformed.reason);
        }
    }
    return script;
}
