/*
 * Plays a parsed scenario against a host, one command after another. Run passes each action to the
 * Execute overload for its type and then has the host run a frame, so the app can react before the
 * next command looks at it. An Execute that cannot carry out or confirm its command throws
 * CommandFailed, which Run turns into a message with the command's line and the end of the run.
 * Notices gather in notices_ and do not stop it.
 */
#include "automation/ScenarioRunner.h"

#include "automation/StateDump.h"
#include "platform/DataDirectory.h"
#include "platform/KeyValueStore.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "screen/Screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

namespace {

using namespace Scenario;

// Why a command failed; ends the run.
struct CommandFailed {
    std::string reason;
};

std::string AtLine(int line, const std::string& text) {
    return "line " + std::to_string(line) + ": " + text;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The kind WidgetOf expects for a widget class. A class without a line of its own here falls back
// to Kind::Node, and WidgetOf would then refuse widgets that report their own kind.
template <typename Widget> constexpr Node::Kind kindOf = Node::Kind::Node;
template <> constexpr Node::Kind kindOf<Button> = Node::Kind::Button;
template <> constexpr Node::Kind kindOf<TextInput> = Node::Kind::TextInput;
template <> constexpr Node::Kind kindOf<Toggle> = Node::Kind::Toggle;
template <> constexpr Node::Kind kindOf<DropDown> = Node::Kind::DropDown;

Node& ExistingWidget(const Screen& screen, const std::string& id) {
    auto* widget = screen.Find(id);
    if (!widget)
        throw CommandFailed{"no widget with id " + Quoted(id)};
    return *widget;
}

// The Panels right under the root are the window's pages, each drawn over the ones before it and
// taking every touch on it: a widget on one of them is out of reach while a later one is shown.
const Panel* CoveringPanel(Screen& screen, const Node& widget) {
    // Climbs to the ancestor right under the root. The root itself, or a node outside its tree,
    // has none and counts as uncovered.
    const Node* page = &widget;
    while (page->Parent() && page->Parent() != &screen.Root())
        page = page->Parent();
    if (page->Parent() != &screen.Root())
        return nullptr;
    const auto pages = screen.Root().Children();
    // Starts behind the widget's own page, which therefore never covers its own widgets: with
    // pages A, B and C and the widget on B, only C is looked at.
    for (auto later = std::find(pages.begin(), pages.end(), page) + 1; later < pages.end(); ++later)
        if (const auto* panel = dynamic_cast<const Panel*>(*later);
            panel && (panel->State() == "Shown" || panel->State() == "ShownFast"))
            return panel;
    return nullptr;
}

// Input a user could not give would let a scenario pass without testing what it says.
void RefuseCovered(Screen& screen, const Node& widget, const std::string& id) {
    if (const auto* panel = CoveringPanel(screen, widget))
        throw CommandFailed{id + " takes no input: the shown Panel " + panel->Id() + " covers it"};
}

// A missing value differs from every expected text, even an empty one, and is reported as "no
// value" so the two can be told apart.
void Compare(const std::string& what, const std::string& expected, const std::optional<std::string>& actual) {
    if (actual == expected)
        return;
    throw CommandFailed{what + ": expected " + Quoted(expected) + ", actual " +
                        (actual ? Quoted(*actual) : std::string("no value"))};
}

// std::to_chars gives the shortest digits, so half a second reads "0.5 s" and not "0.500000 s".
std::string Seconds(double seconds) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), seconds).ptr;
    return std::string(digits.data(), end) + " s";
}

std::optional<std::string> StoredText(KeyValueStore& store, const std::string& key) {
    for (const auto& [each, value] : store.Entries())
        if (each == key)
            return std::visit(
                [](const auto& stored) {
                    // The test must be constexpr: std::to_string has no overload for a string, so
                    // that branch may not be compiled for one. A stored whole number 5 compares as
                    // the text 5.
                    if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::string>)
                        return stored;
                    else
                        return std::to_string(stored);
                },
                value);
    return std::nullopt;
}

} // namespace

ScenarioResult ScenarioRunner::Run(const ScenarioScript& script) {
    // A script with errors is not started at all, so the app is not left halfway through it.
    if (!script.errors.empty())
        return {malformedExitCode, script.errors};
    notices_.clear();
    for (const auto& command : script.commands) {
        // Kept in a member because Execute receives only the action, yet a notice needs the line.
        line_ = command.line;
        try {
            std::visit([this](const auto& action) { Execute(action); }, command.action);
        } catch (const CommandFailed& failed) {
            // Earlier notices are returned as well, with the failure as the last message.
            notices_.push_back(AtLine(line_, failed.reason));
            return {failedExitCode, notices_};
        }
        // No frame runs after Quit and later commands are dropped; the run still counts as a
        // success.
        if (std::holds_alternative<Quit>(command.action))
            break;
        host_.RunFrame();
    }
    return {0, notices_};
}

template <typename Widget> Widget& ScenarioRunner::WidgetOf(const std::string& id) {
    auto& widget = ExistingWidget(host_.GetScreen(), id);
    // Must come before the static_cast below, which checks nothing and would be undefined
    // behaviour on a widget of another class.
    if (widget.GetKind() != kindOf<Widget>)
        throw CommandFailed{id + " is a " + std::string(Node::KindName(widget.GetKind())) + ", not a " +
                            std::string(Node::KindName(kindOf<Widget>))};
    return static_cast<Widget&>(widget);
}

template <typename Widget> Widget& ScenarioRunner::UsableWidgetOf(const std::string& id) {
    auto& widget = WidgetOf<Widget>(id);
    // Input a user could not give would let a scenario pass without testing what it says.
    if (!AcceptsInput(widget))
        throw CommandFailed{id + " takes no input: it is not active or its canvas group blocks it"};
    RefuseCovered(host_.GetScreen(), widget, id);
    return widget;
}

void ScenarioRunner::Execute(const Tap& tap) {
    // WidgetOf is enough here, because Click itself reports whether the button took the tap. Click
    // is called on the button directly, so a covering Panel has to be ruled out first.
    auto& button = WidgetOf<Button>(tap.id);
    RefuseCovered(host_.GetScreen(), button, tap.id);
    // A tap that reaches no handler would let a scenario pass without doing what it says.
    if (!button.Click())
        throw CommandFailed{"tap on " + tap.id +
                            " did nothing: the button is not interactable or not active"};
}

void ScenarioRunner::Execute(const Type& type) {
    UsableWidgetOf<TextInput>(type.id).SetText(type.text);
}

void ScenarioRunner::Execute(const SetToggle& toggle) {
    UsableWidgetOf<Toggle>(toggle.id).SetIsOn(toggle.isOn);
}

void ScenarioRunner::Execute(const Select& select) {
    auto& dropDown = UsableWidgetOf<DropDown>(select.id);
    const auto optionCount = dropDown.Options().size();
    // The cast turns a negative index into a huge number, so -1 is refused by the same test. With
    // 3 options, 0 to 2 pass.
    if (static_cast<std::size_t>(select.index) >= optionCount)
        throw CommandFailed{"select " + select.id + " " + std::to_string(select.index) + ": it has " +
                            std::to_string(optionCount) + " options"};
    dropDown.SetValue(select.index);
}

void ScenarioRunner::Execute(const Back&) {
    host_.PressBack();
}

// Splits the swipe into steps of at most about one swipe frame. The tiny subtraction keeps
// rounding from adding a step: a quotient of 3.0000000000000004 gives 3, not 4. At least one step
// remains even for 0 seconds, since the touch ends in the last one.
void ScenarioRunner::Execute(const Swipe& swipe) {
    // The frame after every command is the one in which the touch ends.
    const auto steps = std::max(1.0, std::ceil(swipe.seconds / swipeFrameSeconds - 1e-9));
    const auto frames = static_cast<int>(steps);
    host_.SetTouches({{TouchPhase::Began, swipe.x0, swipe.y0}});
    host_.RunFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        const bool last = frame == frames;
        // The last step takes only the time left over, so the steps add up to the swipe's length:
        // two and a half swipe frames pass as 1, 1 and 0.5.
        host_.AdvanceTime(last ? swipe.seconds - (frames - 1) * swipeFrameSeconds : swipeFrameSeconds);
        // Progress counts steps, not time, so a shorter last step still covers an equal share of
        // the way: with three steps 1/3, 2/3 and 1.
        const auto progress = static_cast<float>(frame) / static_cast<float>(frames);
        const Touch touch{last ? TouchPhase::Ended : TouchPhase::Moved,
                          swipe.x0 + (swipe.x1 - swipe.x0) * progress,
                          swipe.y0 + (swipe.y1 - swipe.y0) * progress};
        host_.SetTouches({touch});
        if (!last)
            host_.RunFrame();
    }
}

void ScenarioRunner::Execute(const Wait& wait) {
    host_.AdvanceTime(wait.seconds);
}

void ScenarioRunner::Execute(const WaitUntil& wait) {
    const auto holds = [&] {
        if (wait.kind == WaitUntil::Kind::File)
            return host_.Files().Exists(wait.name);
        return StoredText(host_.Store(), wait.name) == wait.value;
    };
    // The condition is tested before any time passes and once more when the time is used up, so a
    // wait of 0 seconds is a single check. Time goes by in whole steps and may overrun the limit:
    // with two and a half steps allowed, the wait fails after three.
    for (double waited = 0; !holds(); waited += waitUntilStepSeconds) {
        if (waited >= wait.seconds)
            throw CommandFailed{wait.kind == WaitUntil::Kind::File
                                    ? "no file " + Quoted(wait.name) + " after " + Seconds(wait.seconds)
                                    : "store " + wait.name + " not " + Quoted(wait.value) + " after " +
                                          Seconds(wait.seconds) + ", but " +
                                          StoredText(host_.Store(), wait.name).value_or("(none)")};
        host_.AdvanceTime(waitUntilStepSeconds);
        // Lets the app act on what the step brought before the condition is tested again.
        host_.RunFrame();
    }
}

void ScenarioRunner::Execute(const SetOnline& setOnline) {
    host_.SetOnline(setOnline.online);
}

void ScenarioRunner::Execute(const Net& net) {
    // A fault that is not injected would let a scenario pass without testing it.
    if (!host_.ProgramNetwork(net))
        throw CommandFailed{"net " + net.path + ": this runner cannot program the network"};
}

void ScenarioRunner::Execute(const Position& position) {
    // A position that is not set would let a scenario pass without testing it.
    if (!host_.ProgramPosition(position))
        throw CommandFailed{"position: this runner cannot program the device's position"};
}

void ScenarioRunner::Execute(const Expect& expect) {
    // Reading needs no input checks, so a scenario can also examine a widget that is covered or
    // blocked.
    const auto& widget = ExistingWidget(host_.GetScreen(), expect.id);
    const auto actual = PropertyOf(widget, expect.property);
    if (!actual)
        throw CommandFailed{expect.id + " (" + std::string(Node::KindName(widget.GetKind())) +
                            ") has no property " + Quoted(expect.property)};
    Compare("expect " + expect.id + " " + expect.property, expect.value, actual);
}

// Looks once, without waiting; a missing key fails the command.
void ScenarioRunner::Execute(const ExpectStore& expect) {
    Compare("expect store " + expect.key, expect.value, StoredText(host_.Store(), expect.key));
}

void ScenarioRunner::Execute(const Dump& dump) {
    if (!host_.WriteDump(dump.file))
        throw CommandFailed{"could not write the dump to " + dump.file};
}

void ScenarioRunner::Execute(const Screenshot& screenshot) {
    // Only the real app can draw; a headless run goes on without the picture.
    if (!host_.TakeScreenshot(screenshot.file))
        notices_.push_back(AtLine(line_, "screenshot " + screenshot.file +
                                             " skipped: screenshots are only available in the real app"));
}

void ScenarioRunner::Execute(const Quit&) {
    host_.Quit();
}
