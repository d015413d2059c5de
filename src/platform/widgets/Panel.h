#pragma once

#include "platform/widgets/Node.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// A transition of a Panel's state machine, taken when its trigger is set while the Panel is in `from`.
struct PanelTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

struct PanelAnimator {
    std::string initialState;
    std::vector<PanelTransition> transitions;
};

namespace PanelAnimators {
// "Hidden", "Shown" and "ShownFast" (shown without animation), by "ShowTrigger", "ShowFastTrigger" and
// "HideTrigger".
PanelAnimator ShowHide(bool initiallyShown = false);
// "Unselected" and "Selected", by "SelectTrigger" and "UnselectTrigger": the list titles.
PanelAnimator SelectUnselect(bool initiallySelected = false);
// "Notrufe", "Angehoerige" and "Sonstige", by "BtnNotrufeClickedTrigger", "BtnAngehoerigeClickedTrigger"
// and "BtnSonstigeClickedTrigger": the slide container of the three lists and the list picture.
PanelAnimator ListSlide();
} // namespace PanelAnimators

// A screen region driven by named triggers. A trigger that is set is consumed at once by a transition
// from the current state that it matches; one that matches none stays set until it matches or is reset.
// The front end animates towards State().
class Panel : public Node {
public:
    Panel(std::string name, PanelAnimator animator);

    const std::string& State() const { return state_; }
    // The triggers set and not yet consumed, sorted.
    std::vector<std::string> Triggers() const { return {triggers_.begin(), triggers_.end()}; }

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    // The two steps every show and hide is made of.
    void Show();
    void Hide();

private:
    void TakeTransitions();

    PanelAnimator animator_;
    std::string state_;
    std::set<std::string, std::less<>> triggers_;
};
