/*
 * Passes the orders of a script on to the simulated platform's parts, the screen and the store.
 * Touches, back presses and time are handed over without a tick of the screen; that happens in
 * RunFrame alone, so a caller sets them first and then runs a frame.
 */
#include "automation/SimScenarioHost.h"

#include "automation/StateDump.h"
#include "platform/sim/SimPlatform.h"
#include "screen/Screen.h"

void SimScenarioHost::RunFrame() {
    // The tick comes before EndFrame, so that the screen meets this frame's input before the frame
    // is closed.
    screen_.Tick();
    platform_.input.EndFrame();
}

DataDirectory& SimScenarioHost::Files() {
    return platform_.dataDirectory;
}

void SimScenarioHost::AdvanceTime(double seconds) {
    platform_.clock.advance(seconds);
}

void SimScenarioHost::SetTouches(std::vector<Touch> touches) {
    platform_.input.SetTouches(std::move(touches));
}

void SimScenarioHost::PressBack() {
    platform_.input.PressBack();
}

void SimScenarioHost::SetOnline(bool online) {
    platform_.reachability.Set(online ? Reachability::ReachableViaLocalAreaNetwork
                                      : Reachability::NotReachable);
}

bool SimScenarioHost::ProgramNetwork(const Scenario::Net& net) {
    auto& http = platform_.http;
    // Whatever was programmed for this path goes first. A new fault thus replaces the old one, and
    // `ok` needs no call of its own.
    http.ClearProgram(net.path);
    switch (net.fault) {
    case Scenario::Net::Fault::Fail:
        http.Fail(net.path, "Connection refused");
        break;
    case Scenario::Net::Fault::Stall:
        // Held until the client's time-out fails them.
        http.Hold(net.path);
        break;
    case Scenario::Net::Fault::Status:
        http.FailWithStatus(net.path, net.status);
        break;
    case Scenario::Net::Fault::Ok:
        break;
    }
    return true;
}

bool SimScenarioHost::ProgramPosition(const Scenario::Position& position) {
    auto& source = platform_.position;
    switch (position.kind) {
    case Scenario::Position::Kind::Fix:
        source.SetFix(position.latitude, position.longitude, position.accuracyMetres);
        break;
    case Scenario::Position::Kind::Lost:
        source.LoseFix();
        break;
    case Scenario::Position::Kind::Denied:
        source.Deny();
        break;
    case Scenario::Position::Kind::Off:
        source.SwitchOff();
        break;
    }
    return true;
}

bool SimScenarioHost::WriteDump(const std::string& file) {
    // Gathered anew for each dump, because the background count, the quit flag and the time are
    // copies that would go stale if the sources were kept.
    return WriteStateDump(DumpSources::Of(screen_, store_, platform_), file, standardOutput_);
}

void SimScenarioHost::Quit() {
    store_.Flush();
    platform_.lifecycle.Quit();
}
