/*
 * Feeds script text to ParseScenario and compares the commands and error messages it returns. The
 * first test parses well-formed lines one at a time, so a failure points at a single line of
 * script. The second mixes commands with comments and blank lines to pin the line numbers stored
 * with the commands. The third joins malformed lines into one script, which requires the parser to
 * go on after an error and to report in script order. The tests share no state.
 */
#include "automation/ScenarioScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Scenario;

// A row passes when the parser gives no error and exactly one command, equal to the expected
// action. Blanks and tabs around an ID are dropped, and quotes let an ID or a path contain blanks,
// but free text at the end of a line is kept as written. In the row with two blanks before
// "eingerückt" the first blank ends the ID and the second belongs to the text.
TEST(ScenarioScriptTest, ParsesEveryCommand) {
    // A # starts a comment only as the first character after leading blanks; inside the text of
    // type or expect it is ordinary, as in "Anna Maria #1 ". A final text that is left out becomes
    // an empty string instead of an error, as the rows for type, expect and dump show.
    const struct {
        std::string line;
        Action action;
    } cases[] = {
        {"tap Main/btnMenu", Tap{"Main/btnMenu"}},
        {"  tap \t Main/btnMenu  ", Tap{"Main/btnMenu"}},
        {R"(tap "Main/transformAngehoerigeContent/Tante Erna")",
         Tap{"Main/transformAngehoerigeContent/Tante Erna"}},
        {"tap Main/btnMenu\r", Tap{"Main/btnMenu"}},
        {"type Demo/inputName Anna Maria #1 ", Type{"Demo/inputName", "Anna Maria #1 "}},
        {"type Demo/inputName  eingerückt", Type{"Demo/inputName", " eingerückt"}},
        {"type Demo/inputName", Type{"Demo/inputName", ""}},
        {"toggle Demo/toggleHinweise on", SetToggle{"Demo/toggleHinweise", true}},
        {"toggle Demo/toggleHinweise off", SetToggle{"Demo/toggleHinweise", false}},
        {"select Demo/dropDownRegion 2", Select{"Demo/dropDownRegion", 2}},
        {"back", Back{}},
        {"swipe 10 20 -300 20.5 0.5", Swipe{10, 20, -300, 20.5f, 0.5}},
        {"wait 1.5", Wait{1.5}},
        {"wait 0", Wait{0}},
        {"wait 30 until store UpdateNumber 1", WaitUntil{30, WaitUntil::Kind::Store, "UpdateNumber", "1"}},
        {"wait 30 until store Region ", WaitUntil{30, WaitUntil::Kind::Store, "Region", ""}},
        {R"(wait 5 until file "Tischlerei Gmunden.png")",
         WaitUntil{5, WaitUntil::Kind::File, "Tischlerei Gmunden.png", ""}},
        {"offline", SetOnline{false}},
        {"online", SetOnline{true}},
        {"net fail /kavelinapp/regionen.txt", Net{"/kavelinapp/regionen.txt", Net::Fault::Fail}},
        {"net stall /kavelinapp/Optik.png", Net{"/kavelinapp/Optik.png", Net::Fault::Stall}},
        {"net status /kavelinapp/a.txt 503", Net{"/kavelinapp/a.txt", Net::Fault::Status, 503}},
        {R"(net ok "/kavelinapp/Bäckerei Maier.png")", Net{"/kavelinapp/Bäckerei Maier.png", Net::Fault::Ok}},
        {"position 47.80949 13.04399 8", Position{Position::Kind::Fix, 47.80949, 13.04399, 8}},
        {"position -33.5 -151 0", Position{Position::Kind::Fix, -33.5, -151, 0}},
        {"position lost", Position{Position::Kind::Lost}},
        {"position denied", Position{Position::Kind::Denied}},
        {"position off", Position{Position::Kind::Off}},
        {"expect Demo/txtStatus text Geöffnet # heute", Expect{"Demo/txtStatus", "text", "Geöffnet # heute"}},
        {"expect Demo/txtStatus color [50,50,50,255]", Expect{"Demo/txtStatus", "color", "[50,50,50,255]"}},
        {"expect Demo/inputName text", Expect{"Demo/inputName", "text", ""}},
        {"expect store Name Anna Maria", ExpectStore{"Name", "Anna Maria"}},
        {"dump", Dump{""}},
        {"dump zustand.json", Dump{"zustand.json"}},
        {"screenshot bild.png", Screenshot{"bild.png"}},
        {"quit", Quit{}},
    };
    for (const auto& [line, action] : cases) {
        const auto script = ParseScenario(line);
        EXPECT_EQ(script.errors, std::vector<std::string>{}) << line;
        // The 1 is the line number: the script consists of this one line, with no newline needed
        // at its end.
        EXPECT_EQ(script.commands, (std::vector<ScenarioCommand>{{1, action}})) << line;
    }
}

TEST(ScenarioScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const auto script = ParseScenario("# Kommentar\n\n   \n  # eingerückt\ntap A\n\nback\n");
    EXPECT_TRUE(script.errors.empty());
    EXPECT_EQ(script.commands, (std::vector<ScenarioCommand>{{5, Tap{"A"}}, {7, Back{}}}));
}

TEST(ScenarioScriptTest, NamesTheLineOfEveryMalformedCommand) {
    // A number has to fill its whole word, so "1s" and "47,8" are refused as not being numbers,
    // while -1 as an INDEX is read first and then fails the range check. Command words are
    // case-sensitive, which makes "Tap" unknown.
    const struct {
        std::string line;
        // The message without its "line N: " prefix, which the loop below adds from the position
        // of the row.
        std::string reason;
    } cases[] = {
        {"tapp A", R"(unknown command "tapp")"},
        {"Tap A", R"(unknown command "Tap")"},
        {"tap", "missing ID"},
        {"tap A B", R"(unexpected "B")"},
        {"tap A # kein Kommentar", R"(unexpected "#")"},
        {R"(tap "Main/offen)", "a quote that is not closed"},
        {R"(tap "A"B)", "no blank after the closing quote"},
        {"type", "missing ID"},
        {"toggle A", "missing on or off"},
        {"toggle A ein", R"(toggle takes on or off, not "ein")"},
        {"select A", "missing INDEX"},
        {"select A zwei", R"(INDEX must be a number, not "zwei")"},
        {"select A 1.5", R"(INDEX must be a number, not "1.5")"},
        {"select A -1", "INDEX must not be negative"},
        {"back now", R"(unexpected "now")"},
        {"swipe 1 2 3 4", "missing SECONDS"},
        {"swipe 1 2 x 4 1", R"(X1 must be a number, not "x")"},
        {"swipe 1 2 3 4 61", "a swipe lasts at most 60 seconds"},
        {"wait", "missing SECONDS"},
        {"wait 1s", R"(SECONDS must be a number, not "1s")"},
        {"wait -1", "SECONDS must not be negative"},
        {"wait nan", R"(SECONDS must be finite, not "nan")"},
        {"wait inf", R"(SECONDS must be finite, not "inf")"},
        {"wait 2 soon", R"(unexpected "soon")"},
        {"wait 2 until", "missing store or file"},
        {"wait 2 until disk a", R"(wait until store or file, not "disk")"},
        {"wait 2 until store", "missing KEY"},
        {"wait 2 until file a.png b", R"(unexpected "b")"},
        {"net", "missing fail, stall, status or ok"},
        {"net fail", "missing PATH"},
        {"net drop /a.txt", R"(net takes fail, stall, status or ok, not "drop")"},
        {"net fail a.txt", R"(PATH must begin with "/", not "a.txt")"},
        {"net status /a.txt", "missing CODE"},
        {"net status /a.txt 302", "CODE must lie between 400 and 599"},
        {"net ok /a.txt 200", R"(unexpected "200")"},
        {"position", "missing LAT, lost, denied or off"},
        {"position 47,8 13,0 8", R"(LAT must be a number, not "47,8")"},
        {"position 47.8 13.0", "missing ACCURACY"},
        {"position 91 13 8", "LAT must lie between -90 and 90"},
        {"position 47 181 8", "LON must lie between -180 and 180"},
        {"position 47 13 -1", "ACCURACY must not be negative"},
        {"position lost now", R"(unexpected "now")"},
        {"expect A", "missing PROPERTY"},
        {"expect store", "missing KEY"},
        {"dump a.json b.json", R"(unexpected "b.json")"},
        {"screenshot", "missing FILE"},
        {"quit now", R"(unexpected "now")"},
    };
    std::string text = "tap A\n";
    std::vector<std::string> expected;
    for (const auto& [line, reason] : cases) {
        text += line + "\n";
        expected.push_back("line " + std::to_string(expected.size() + 2) + ": " + reason);
    }

    const auto script = ParseScenario(text);

    // Comparing the whole list also catches a second message for the same line, a missing one or a
    // changed order.
    EXPECT_EQ(script.errors, expected);
    // None of the malformed lines may leave a command behind, not even a partly filled one.
    EXPECT_EQ(script.commands, (std::vector<ScenarioCommand>{{1, Tap{"A"}}}));
}

} // namespace
