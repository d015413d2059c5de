/*
 * Runs the trigger-driven state machine of a Panel through a table of set and reset steps,
 * checking the state after each step and the triggers still latched at the end. Each case builds a
 * new Panel from its own animator, so nothing latched carries over to another case. A trigger that
 * has no transition out of the current state waits in the Panel until a state that uses it is
 * reached or a reset drops it. The last test drives the same machine through Show and Hide.
 */
#include "platform/widgets/Panel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TriggerStep {
    std::string action; // "set" or "reset"
    std::string trigger;
    std::string stateAfter;
};

struct PanelCase {
    std::string name;
    PanelAnimator animator;
    std::vector<TriggerStep> steps;
    // Compared as an ordered vector, so several latched triggers would have to stand in the order
    // Triggers() reports them.
    std::vector<std::string> latchedAtEnd;
};

// PrintToStringParamName builds the test name from this output, so case names have to be unique
// and made of letters, digits or underscores.
void PrintTo(const PanelCase& panelCase, std::ostream* out) {
    *out << panelCase.name;
}

class PanelStateMachine : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelStateMachine, FollowsTriggers) {
    const auto& param = GetParam();
    Panel panel("Panel", param.animator);
    for (std::size_t i = 0; i < param.steps.size(); ++i) {
        const auto& step = param.steps[i];
        // Every action other than "set" runs as a reset.
        if (step.action == "set")
            panel.SetTrigger(step.trigger);
        else
            panel.ResetTrigger(step.trigger);
        EXPECT_EQ(panel.State(), step.stateAfter)
            << "after step " << i << ": " << step.action << " " << step.trigger;
    }
    EXPECT_EQ(panel.Triggers(), param.latchedAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelStateMachine,
    testing::Values(
        PanelCase{"ShowThenHide",
                  PanelAnimators::ShowHide(),
                  {{"reset", "HideTrigger", "Hidden"},
                   {"set", "ShowTrigger", "Shown"},
                   {"reset", "ShowTrigger", "Shown"},
                   {"set", "HideTrigger", "Hidden"}},
                  {}},
        PanelCase{"ShowFastFromHidden",
                  PanelAnimators::ShowHide(),
                  {{"set", "ShowFastTrigger", "ShownFast"}, {"set", "HideTrigger", "Hidden"}},
                  {}},
        // A show while shown stays set and fires as soon as the Panel is hidden: why a hide resets it first.
        PanelCase{"UnconsumedTriggerStaysLatched",
                  PanelAnimators::ShowHide(true),
                  {{"set", "ShowTrigger", "Shown"}, {"set", "HideTrigger", "Shown"}},
                  {}},
        PanelCase{"ResetDropsALatchedTrigger",
                  PanelAnimators::ShowHide(true),
                  {{"set", "ShowTrigger", "Shown"},
                   {"reset", "ShowTrigger", "Shown"},
                   {"set", "HideTrigger", "Hidden"}},
                  {}},
        PanelCase{"HideWhileHiddenWaits",
                  PanelAnimators::ShowHide(),
                  {{"set", "HideTrigger", "Hidden"}},
                  {"HideTrigger"}},
        PanelCase{"SelectAndUnselect",
                  PanelAnimators::SelectUnselect(),
                  {{"set", "SelectTrigger", "Selected"},
                   {"set", "SelectTrigger", "Selected"},
                   {"set", "UnselectTrigger", "Selected"}},
                  {}},
        PanelCase{"ListSlideMovesToTheNamedList",
                  PanelAnimators::ListSlide(),
                  {{"set", "BtnAngehoerigeClickedTrigger", "Angehoerige"},
                   {"set", "BtnSonstigeClickedTrigger", "Sonstige"},
                   {"set", "BtnNotrufeClickedTrigger", "Notrufe"}},
                  {}},
        PanelCase{"ListTriggerOfTheShownListStaysSet",
                  PanelAnimators::ListSlide(),
                  {{"set", "BtnNotrufeClickedTrigger", "Notrufe"}},
                  {"BtnNotrufeClickedTrigger"}}),
    testing::PrintToStringParamName());

TEST(Panel, ShowAndHideAreResetThenSet) {
    Panel panel("Panel", PanelAnimators::ShowHide());
    // Were it still set when Show reaches Shown, it would take the panel straight back to Hidden,
    // so Show has to reset it first.
    panel.SetTrigger("HideTrigger"); // latched while hidden
    panel.Show();
    EXPECT_EQ(panel.State(), "Shown");
    EXPECT_TRUE(panel.Triggers().empty());
    // The mirror case: left set, it would bring the panel back to Shown as soon as Hide had
    // reached Hidden.
    panel.SetTrigger("ShowTrigger"); // latched while shown
    panel.Hide();
    EXPECT_EQ(panel.State(), "Hidden");
    EXPECT_TRUE(panel.Triggers().empty());
}

} // namespace
