/*
 * Runs scripts of commands against a small demo screen on the simulated platform and checks the
 * exit code, the messages and what the app saw. DemoController turns input into label texts, store
 * values, a timer and a file; FrameRecorder notes each frame as a line of text, which shows how
 * many frames a script took, at which time and with which input. Run parses a script and gives it
 * to a new ScenarioRunner, while screen, clock and store live on through a test, so later runs
 * start from the state earlier ones left.
 */
#include "automation/ScenarioRunner.h"

#include "automation/SimScenarioHost.h"
#include "automation/StateDump.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "screen/Screen.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A small screen's logic: a panel that a button opens, a locked button, a reminder, inputs that store
// what they get, and a list of entries.
class DemoController : public Controller {
public:
    explicit DemoController(Platform& platform)
        : platform_(platform) {}

    void attach() override {
        btnOeffnen->OnClick().Add([this] {
            animDemo->Show();
            txtStatus->SetText("Geöffnet");
        });
        btnErinnerung->OnClick().Add([this] {
            // After 5 seconds the timer leaves three traces, a label text, a store value and a
            // file, so that scripts can check for each kind.
            platform_.timers.schedule(this, "Erinnerung", 5, [this] {
                txtStatus->SetText("Erinnerung");
                platform_.store.SetInt("Erinnert", 1);
                platform_.dataDirectory.WriteAtomically("Erinnerung.txt", "fällig");
            });
        });
        inputName->OnValueChanged().Add(
            [this](const std::string& name) { platform_.store.SetString("Name", name); });
        toggleHinweise->OnValueChanged().Add(
            [this](bool isOn) { platform_.store.SetInt("Hinweise", isOn ? 1 : 0); });
        // The index counts from 0, so select 2 shows the third option, Salzburg.
        dropDownRegion->OnValueChanged().Add([this](int index) {
            txtStatus->SetText(dropDownRegion->Options()[static_cast<std::size_t>(index)]);
        });
    }
    void activate() override {
        for (const auto* name : {"Mama", "Tante Erna"}) {
            auto* entry = transformEintraege->AppendChild(eintragVorlage.Instantiate());
            // The name becomes the last part of the entry's id, as in
            // Demo/transformEintraege/Tante Erna, which the tap command gets in quotes because of
            // the blank.
            entry->SetName(name);
            // entry is captured by value: the variable ends with its loop pass, while the node it
            // points to stays in the list.
            entry->OnClick().Add([this, entry] { txtStatus->SetText(entry->Name()); });
        }
    }

    Panel* animDemo = nullptr;
    Button* btnOeffnen = nullptr;
    Button* btnErinnerung = nullptr;
    TextLabel* txtStatus = nullptr;
    TextInput* inputName = nullptr;
    Toggle* toggleHinweise = nullptr;
    DropDown* dropDownRegion = nullptr;
    Node* transformEintraege = nullptr;
    EntryTemplate eintragVorlage;

private:
    Platform& platform_;
};

// Writes down what the app sees in each frame: time, touches, back key and network.
class FrameRecorder : public Controller {
public:
    explicit FrameRecorder(Platform& platform)
        : platform_(platform) {}

    // Makes one line per frame: the time, then each touch with phase and position, then back and
    // offline where they hold, as in "@1.02 Moved 50.0,90.0".
    void tick() override {
        std::string frame = Format("@%.2f", platform_.frameClock.FrameTime());
        for (const auto& touch : platform_.input.Touches())
            frame += std::string(" ") + PhaseName(touch.phase) + Format(" %.1f", touch.x) +
                     Format(",%.1f", touch.y);
        if (platform_.input.BackKeyPressed())
            frame += " back";
        if (platform_.reachability.Current() == Reachability::NotReachable)
            frame += " offline";
        frames.push_back(frame);
    }

    std::vector<std::string> frames;

private:
    static std::string Format(const char* format, double value) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
    static const char* PhaseName(TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
        }
        return "?";
    }

    Platform& platform_;
};

class ScenarioRunnerTest : public testing::Test {
protected:
    ScenarioRunnerTest() {
        auto& root = screen.Root();
        demo = screen.AddController(std::make_unique<DemoController>(view));
        demo->animDemo =
            screen.Add(root, std::make_unique<Panel>("Demo", PanelAnimators::ShowHide()), "Demo");
        auto& panel = *demo->animDemo;
        // This button lies on the panel it shows. The panel starts as Hidden, and taps reach the
        // button all the same, which the scripts that open with this tap rely on.
        demo->btnOeffnen = screen.Add(panel, std::make_unique<Button>("Oeffnen"), "Demo/btnOeffnen");
        demo->btnErinnerung = screen.Add(panel, std::make_unique<Button>("Erinnerung"), "Demo/btnErinnerung");
        // Input is refused in three ways here: this button is locked itself, inputVersteckt is
        // inactive, and toggleGesperrt is blocked through the canvas group above it.
        screen.Add(panel, std::make_unique<Button>("Gesperrt"), "Demo/btnGesperrt")->SetInteractable(false);
        demo->txtStatus = screen.Add(panel, std::make_unique<TextLabel>("Status"), "Demo/txtStatus");
        demo->inputName = screen.Add(panel, std::make_unique<TextInput>("Name"), "Demo/inputName");
        demo->toggleHinweise = screen.Add(panel, std::make_unique<Toggle>("Hinweise"), "Demo/toggleHinweise");
        demo->dropDownRegion = screen.Add(panel, std::make_unique<DropDown>("Region"), "Demo/dropDownRegion");
        demo->dropDownRegion->SetOptions({"Wien", "Tirol", "Salzburg"});
        demo->transformEintraege =
            screen.Add(panel, std::make_unique<Node>("Eintraege"), "Demo/transformEintraege");
        screen.Add(panel, std::make_unique<TextInput>("Versteckt"), "Demo/inputVersteckt")->SetActive(false);
        auto* gesperrt = screen.Add(panel, std::make_unique<CanvasGroup>("Gesperrt"), "Demo/groupGesperrt");
        gesperrt->SetInteractable(false);
        screen.Add(*gesperrt, std::make_unique<Toggle>("Gesperrt"), "Demo/groupGesperrt/toggleGesperrt");
        recorder = screen.AddController(std::make_unique<FrameRecorder>(view));
        // Comes last because starting runs the controllers' attach and activate, which use the
        // widget pointers set above without a check.
        screen.Start();
    }

    ScenarioResult Run(const std::string& script) { return ScenarioRunner(host).Run(ParseScenario(script)); }
    std::string DemoState() { return static_cast<Panel*>(screen.Find("Demo"))->State(); }

    SimPlatform platform;
    // Outside the data directory, so its files do not show among the app's files.
    FolderDataDirectory storeFolder{platform.clock};
    // Later members build on earlier ones: the view needs the store, and the host needs the
    // screen, platform, store and stream, so this order has to stay.
    SqliteKeyValueStore store{storeFolder.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Screen screen;
    DemoController* demo = nullptr;
    FrameRecorder* recorder = nullptr;
    std::ostringstream standardOutput;
    SimScenarioHost host{screen, platform, store, standardOutput};
};

TEST_F(ScenarioRunnerTest, DrivesTheScreenAndChecksWhatItShowsAndStores) {
    // The first line is a comment and takes no frame; the 13 commands after it take one each,
    // expect included.
    const auto result = Run(R"(# Öffnen und ausfüllen
tap Demo/btnOeffnen
expect Demo state Shown
expect Demo/txtStatus text Geöffnet
type Demo/inputName Anna Maria
expect store Name Anna Maria
toggle Demo/toggleHinweise on
expect store Hinweise 1
expect Demo/toggleHinweise isOn true
select Demo/dropDownRegion 2
expect Demo/txtStatus text Salzburg
tap "Demo/transformEintraege/Tante Erna"
expect Demo/txtStatus text Tante Erna
expect Demo/transformEintraege children ["Demo/transformEintraege/Mama","Demo/transformEintraege/Tante Erna"]
)");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.messages, std::vector<std::string>{});
    EXPECT_EQ(recorder->frames.size(), 13u) << "one frame after every command";
}

// A Panel shown over another takes every touch on it, as the window's pages do: input to the one
// beneath is refused, and goes through again once the Panel over it is hidden.
TEST_F(ScenarioRunnerTest, InputToAWidgetThatAShownPanelCoversIsRefused) {
    auto& overlay =
        *screen.Add(screen.Root(), std::make_unique<Panel>("Ueber", PanelAnimators::ShowHide()), "Ueber");
    auto* schliessen = screen.Add(overlay, std::make_unique<Button>("Schliessen"), "Ueber/btnSchliessen");
    schliessen->OnClick().Add([&overlay] { overlay.Hide(); });
    overlay.Show();
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"tap Demo/btnOeffnen", "line 1: Demo/btnOeffnen takes no input: the shown Panel Ueber covers it"},
        {"type Demo/inputName Anna",
         "line 1: Demo/inputName takes no input: the shown Panel Ueber covers it"},
        {"select Demo/dropDownRegion 1",
         "line 1: Demo/dropDownRegion takes no input: the shown Panel Ueber covers it"},
    };
    for (const auto& [script, message] : cases) {
        const auto result = Run(script);
        EXPECT_EQ(result.exitCode, ScenarioRunner::failedExitCode) << script;
        EXPECT_EQ(result.messages, std::vector<std::string>{message});
    }
    // None of the refused commands got through: a region picked by select would have set this
    // text.
    EXPECT_EQ(demo->txtStatus->Text(), "");

    const auto result = Run("tap Ueber/btnSchliessen\ntap Demo/btnOeffnen\n");
    EXPECT_EQ(result.exitCode, 0) << (result.messages.empty() ? "" : result.messages.front());
    EXPECT_EQ(demo->txtStatus->Text(), "Geöffnet");
}

TEST_F(ScenarioRunnerTest, EndsAtTheFirstFailureNamingTheLineAndWhatWasFound) {
    // The rows share one screen, so their order matters: the first needs the label still empty,
    // and the second sets it by its tap. Option 3 is refused because three options are numbered 0
    // to 2. The store row for Name finds no value, since no row before it manages to type into
    // Demo/inputName.
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"expect Demo/txtStatus text Offen",
         R"(line 1: expect Demo/txtStatus text: expected "Offen", actual "")"},
        {"tap Demo/btnOeffnen\nexpect Demo/txtStatus color [0,0,0,255]",
         R"(line 2: expect Demo/txtStatus color: expected "[0,0,0,255]", actual "[50,50,50,255]")"},
        {"tap Demo/btnFehlt", R"(line 1: no widget with id "Demo/btnFehlt")"},
        {"expect Demo/btnFehlt active true", R"(line 1: no widget with id "Demo/btnFehlt")"},
        {"tap Demo/btnGesperrt",
         "line 1: tap on Demo/btnGesperrt did nothing: the button is not interactable or not active"},
        {"tap Demo/txtStatus", "line 1: Demo/txtStatus is a TextLabel, not a Button"},
        {"type Demo/toggleHinweise an", "line 1: Demo/toggleHinweise is a Toggle, not a TextInput"},
        {"toggle Demo/inputName on", "line 1: Demo/inputName is a TextInput, not a Toggle"},
        {"select Demo/dropDownRegion 3", "line 1: select Demo/dropDownRegion 3: it has 3 options"},
        {"type Demo/inputVersteckt Anna",
         "line 1: Demo/inputVersteckt takes no input: it is not active or its canvas group blocks it"},
        {"toggle Demo/groupGesperrt/toggleGesperrt on",
         "line 1: Demo/groupGesperrt/toggleGesperrt takes no "
         "input: it is not active or its canvas group blocks it"},
        {"expect Demo/txtStatus isOn true", R"(line 1: Demo/txtStatus (TextLabel) has no property "isOn")"},
        {"expect store Name Anna", R"(line 1: expect store Name: expected "Anna", actual no value)"},
        {"toggle Demo/toggleHinweise on\nexpect store Hinweise 0",
         R"(line 2: expect store Hinweise: expected "0", actual "1")"},
        {"dump " + storeFolder.Path() + "/fehlt/zustand.json",
         "line 1: could not write the dump to " + storeFolder.Path() + "/fehlt/zustand.json"},
    };
    for (const auto& [script, message] : cases) {
        // quit would run only if the runner went on past the failing line, and HasQuit below would
        // show it.
        const auto result = Run(script + "\nquit");
        EXPECT_EQ(result.exitCode, ScenarioRunner::failedExitCode) << script;
        EXPECT_EQ(result.messages, std::vector<std::string>{message}) << script;
        EXPECT_FALSE(platform.lifecycle.HasQuit()) << "the run went on after: " << script;
    }
}

TEST_F(ScenarioRunnerTest, RunsNothingOfAMalformedScript) {
    const auto result = Run("tap Demo/btnOeffnen\nwait bald\n");

    EXPECT_EQ(result.exitCode, ScenarioRunner::malformedExitCode);
    EXPECT_EQ(result.messages, std::vector<std::string>{R"(line 2: SECONDS must be a number, not "bald")"});
    EXPECT_EQ(DemoState(), "Hidden");
    EXPECT_TRUE(recorder->frames.empty());
}

TEST_F(ScenarioRunnerTest, WaitLetsDueTimersRunBeforeItsFrame) {
    // The timer is due at 5 s. At 4.90 the label is still empty, which an expect text without a
    // value asks for; the next 0.1 s reach the timer, and it runs before the frame at 5.00.
    const auto result = Run(R"(tap Demo/btnErinnerung
wait 4.9
expect Demo/txtStatus text
wait 0.1
expect Demo/txtStatus text Erinnerung
)");

    EXPECT_EQ(result.messages, std::vector<std::string>{});
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"@0.00", "@4.90", "@4.90", "@5.00", "@5.00"}));
}

TEST_F(ScenarioRunnerTest, WaitUntilLetsTimePassUntilTheStoreOrTheFolderHoldsWhatItNames) {
    // The limit is 30 s, but the wait stops at 5 s, when the timer has stored its value. The last
    // wait has a limit of 0 and passes at once, since the same timer wrote the file.
    auto result = Run(R"(tap Demo/btnErinnerung
wait 30 until store Erinnert 1
expect Demo/txtStatus text Erinnerung
wait 0 until file Erinnerung.txt
)");
    EXPECT_EQ(result.messages, std::vector<std::string>{});
    EXPECT_EQ(recorder->frames.back(), "@5.00") << "the wait ends in the first frame that holds";

    // The run above left Erinnert at 1, so the first message names that value; a key without a
    // value is reported as (none).
    const struct {
        std::string script;
        std::string message;
    } failing[] = {
        {"wait 2 until store Erinnert 2", R"(line 1: store Erinnert not "2" after 2 s, but 1)"},
        {"wait 2 until store Fehlt 1", R"(line 1: store Fehlt not "1" after 2 s, but (none))"},
        {"wait 0.5 until file Fehlt.txt", R"(line 1: no file "Fehlt.txt" after 0.5 s)"},
    };
    for (const auto& [script, message] : failing) {
        result = Run(script);
        EXPECT_EQ(result.exitCode, ScenarioRunner::failedExitCode) << script;
        EXPECT_EQ(result.messages, std::vector<std::string>{message});
    }
}

// One swipe script, the clock's time at its end, which includes a wait before the swipe, and the
// frames it must produce.
struct SwipeCase {
    const char* name;
    std::string script;
    double duration;
    std::vector<std::string> frames;
};

// GoogleTest finds this by its argument's type, and PrintToStringParamName makes the test's name
// from it. So the name must be unique and made of letters, digits and underscores only.
void PrintTo(const SwipeCase& swipe, std::ostream* out) {
    *out << swipe.name;
}

// WithParamInterface instead of TestWithParam, because the fixture already brings testing::Test as
// a base.
class SwipeTest : public ScenarioRunnerTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, BeginsInOneFrameMovesAndEndsItsDurationLater) {
    const auto& [name, script, duration, frames] = GetParam();

    EXPECT_EQ(Run(script).messages, std::vector<std::string>{});

    EXPECT_EQ(recorder->frames, frames);
    // This compares doubles exactly, so rounding errors left from adding up frames of 0.02 would
    // fail it.
    EXPECT_EQ(platform.clock.Now(), duration) << "the frames add up to the duration exactly";
}

// Frames are 20 ms apart, and the path is split evenly over the steps, not over the time. In 0.1 s
// there are 5 steps, so x grows by 200 / 5 = 40 and y falls by 10 each time. In 0.05 s there are
// 3, each 10 wide, though the last takes only 10 ms. A swipe of no duration still takes two
// frames, so the app sees Began and Ended apart.
INSTANTIATE_TEST_SUITE_P(
    ScenarioRunnerTest, SwipeTest,
    testing::Values(
        SwipeCase{"AfterAWaitInFramesOf20ms",
                  "wait 1\nswipe 10 100 210 50 0.1",
                  1.1,
                  {"@1.00", "@1.00 Began 10.0,100.0", "@1.02 Moved 50.0,90.0", "@1.04 Moved 90.0,80.0",
                   "@1.06 Moved 130.0,70.0", "@1.08 Moved 170.0,60.0", "@1.10 Ended 210.0,50.0"}},
        SwipeCase{"ZeroDuration", "swipe 0 0 0 50 0", 0, {"@0.00 Began 0.0,0.0", "@0.00 Ended 0.0,50.0"}},
        SwipeCase{
            "LastStepShorterThanAFrame",
            "swipe 0 0 30 0 0.05",
            0.05,
            {"@0.00 Began 0.0,0.0", "@0.02 Moved 10.0,0.0", "@0.04 Moved 20.0,0.0", "@0.05 Ended 30.0,0.0"}}),
    testing::PrintToStringParamName());

TEST_F(ScenarioRunnerTest, BackAndNetworkReachTheAppInTheFrameOfTheirCommand) {
    // back holds for its own frame and is gone in the next, while offline lasts until online. The
    // taps work in both states.
    const auto result = Run("back\ntap Demo/btnOeffnen\noffline\ntap Demo/btnOeffnen\nonline\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(recorder->frames,
              (std::vector<std::string>{"@0.00 back", "@0.00", "@0.00 offline", "@0.00 offline", "@0.00"}));
}

TEST_F(ScenarioRunnerTest, NetCommandsProgramTheFaultsOfOnePath) {
    const std::string url = "https://content.test/kavelinapp/a.txt";
    platform.http.SetTimeout(30);
    platform.http.SetResponder([](const RecordedRequest&) { return HttpResponse{false, {}, "A"}; });
    // Posts past the runner and lets the clock deliver what is due now, without a frame or time
    // passing.
    const auto request = [this, &url] {
        auto made = platform.http.Post(url, {});
        platform.clock.RunDue();
        return made;
    };

    ASSERT_EQ(Run("net fail /kavelinapp/a.txt\n").exitCode, 0);
    EXPECT_EQ(request()->GetResult().error, "Connection refused");
    ASSERT_EQ(Run("net status /kavelinapp/a.txt 404\n").exitCode, 0);
    EXPECT_EQ(request()->GetResult().error, "Error transferring " + url + " - server replied: Not Found");
    ASSERT_EQ(Run("net stall /kavelinapp/a.txt\n").exitCode, 0);
    // Made while the path stalls, so it gets no answer. net ok helps only later requests: this one
    // runs into its 30 s timeout during the wait, and the request after it gets the body A.
    const auto stalled = request();
    EXPECT_FALSE(stalled->IsDone());
    ASSERT_EQ(Run("net ok /kavelinapp/a.txt\nwait 30\n").exitCode, 0);
    EXPECT_EQ(stalled->GetResult().error, "Operation timed out");
    EXPECT_EQ(request()->GetResult().body, "A");
}

TEST_F(ScenarioRunnerTest, DumpWritesTheStateToStandardOutputOrAFile) {
    const auto file = storeFolder.Path() + "/zustand.json";
    ASSERT_EQ(Run("type Demo/inputName Anna\ndump\ndump " + file).exitCode, 0);

    // Built after the run, so it equals both outputs only if dumping leaves the state as it was,
    // even with a frame between the two dumps.
    const auto expected = StateDump(DumpSources::Of(screen, store, platform)).Pretty() + "\n";
    EXPECT_EQ(standardOutput.str(), expected);
    std::ifstream written(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), expected);
}

TEST_F(ScenarioRunnerTest, ScreenshotIsSkippedWithANoticeAndTheRunGoesOn) {
    const auto result = Run("screenshot bild.png\ntap Demo/btnOeffnen");

    EXPECT_EQ(result.exitCode, 0);
    // The notice sits in the same list as failure messages, so the exit code of 0 and the tap that
    // still runs are what tell it from a failure.
    EXPECT_EQ(result.messages,
              std::vector<std::string>{
                  "line 1: screenshot bild.png skipped: screenshots are only available in the real app"});
    EXPECT_EQ(DemoState(), "Shown");
}

TEST_F(ScenarioRunnerTest, QuitEndsTheRunAndTheApp) {
    // The last tap names no widget and would fail the run, so the exit code of 0 shows that quit
    // ended it.
    const auto result = Run("tap Demo/btnOeffnen\nquit\ntap Demo/btnFehlt\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.messages, std::vector<std::string>{});
    EXPECT_TRUE(platform.lifecycle.HasQuit());
    EXPECT_EQ(recorder->frames.size(), 1u) << "no frame after quit";
}

} // namespace
