/*
 * Runs a small state machine for each panel: a table of transitions, a current state and the
 * triggers still waiting. Setting a trigger follows the table as far as the waiting triggers allow
 * and notifies after the last step, so followers see the settled state and not the ones passed
 * through.
 */
#include "platform/widgets/Panel.h"

#include <algorithm>

namespace PanelAnimators {

PanelAnimator ShowHide(bool initiallyShown) {
    return {initiallyShown ? "Shown" : "Hidden",
            {{"Hidden", "ShowTrigger", "Shown"},
             {"Hidden", "ShowFastTrigger", "ShownFast"},
             {"Shown", "HideTrigger", "Hidden"},
             {"ShownFast", "HideTrigger", "Hidden"}}};
}

PanelAnimator SelectUnselect(bool initiallySelected) {
    return {initiallySelected ? "Selected" : "Unselected",
            {{"Unselected", "SelectTrigger", "Selected"}, {"Selected", "UnselectTrigger", "Unselected"}}};
}

PanelAnimator ListSlide() {
    const std::vector<std::pair<std::string, std::string>> lists = {
        {"Notrufe", "BtnNotrufeClickedTrigger"},
        {"Angehoerige", "BtnAngehoerigeClickedTrigger"},
        {"Sonstige", "BtnSonstigeClickedTrigger"}};
    PanelAnimator animator{"Notrufe", {}};
    for (const auto& [from, unused] : lists)
        for (const auto& [to, trigger] : lists)
            if (from != to)
                animator.transitions.push_back({from, trigger, to});
    return animator;
}

} // namespace PanelAnimators

Panel::Panel(std::string name, PanelAnimator animator)
    : Node(std::move(name), Kind::Panel)
    , animator_(std::move(animator))
    , state_(animator_.initialState) {}

void Panel::SetTrigger(std::string_view trigger) {
    triggers_.emplace(trigger);
    TakeTransitions();
    NotifyChanged();
}

void Panel::ResetTrigger(std::string_view trigger) {
    if (const auto found = triggers_.find(trigger); found != triggers_.end()) {
        triggers_.erase(found);
        NotifyChanged();
    }
}

// The opposite trigger has to go first. If a hidden panel still held "HideTrigger", setting
// "ShowTrigger" would move it to "Shown" and the leftover would take it straight back to "Hidden".
void Panel::Show() {
    ResetTrigger("HideTrigger");
    SetTrigger("ShowTrigger");
}

void Panel::Hide() {
    ResetTrigger("ShowTrigger");
    SetTrigger("HideTrigger");
}

void Panel::TakeTransitions() {
    // Each step consumes a trigger, so the walk ends after at most as many steps as triggers are set.
    while (true) {
        // When several waiting triggers fit the state, the earliest row of the table wins.
        const auto transition = std::find_if(
            animator_.transitions.begin(), animator_.transitions.end(),
            [this](const auto& each) { return each.from == state_ && triggers_.contains(each.trigger); });
        if (transition == animator_.transitions.end())
            return;
        triggers_.erase(triggers_.find(transition->trigger));
        state_ = transition->to;
    }
}
