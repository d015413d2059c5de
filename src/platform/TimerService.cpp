/*
 * Keeps each scheduled call in a map under a growing id and lets the TaskRunner wake it. The
 * runner's callback carries only that id, and Run looks the entry up again when it fires.
 * Cancelling therefore takes two steps that belong together: stopping the runner's call and
 * erasing the entry.
 */
#include "platform/TimerService.h"

#include <algorithm>
#include <utility>

TimerService::~TimerService() {
    // The runner's callbacks capture this, so none may stay behind.
    for (const auto& [id, entry] : scheduled_)
        runner_.Cancel(entry.runnerCall);
}

void TimerService::schedule(const void* owner, std::string name, double delaySeconds,
                            std::function<void()> call) {
    scheduleRepeating(owner, std::move(name), delaySeconds, 0, std::move(call));
}

void TimerService::scheduleRepeating(const void* owner, std::string name, double delaySeconds,
                                     double periodSeconds, std::function<void()> call) {
    const auto id = nextId_++;
    // A negative period becomes 0, which Run treats as a single call. Scheduling a name again adds
    // a second entry and replaces nothing.
    scheduled_.emplace(id, Scheduled{owner, std::move(name), std::max(periodSeconds, 0.0), std::move(call)});
    // Arm looks the id up with at(), so the entry must already be in the map.
    Arm(id, delaySeconds);
}

void TimerService::cancelScheduled(const void* owner, std::string_view name) {
    std::erase_if(scheduled_, [&](const auto& item) {
        const auto& entry = item.second;
        if (entry.owner != owner || entry.name != name)
            return false;
        runner_.Cancel(entry.runnerCall);
        return true;
    });
}

void TimerService::cancelAll(const void* owner) {
    std::erase_if(scheduled_, [&](const auto& item) {
        if (item.second.owner != owner)
            return false;
        runner_.Cancel(item.second.runnerCall);
        return true;
    });
}

int TimerService::PendingCount(const void* owner, std::string_view name) const {
    return static_cast<int>(std::count_if(scheduled_.begin(), scheduled_.end(), [&](const auto& item) {
        return item.second.owner == owner && item.second.name == name;
    }));
}

void TimerService::Arm(std::uint64_t id, double delaySeconds) {
    scheduled_.at(id).runnerCall = runner_.CallAfter(delaySeconds, [this, id] { Run(id); });
}

void TimerService::Run(std::uint64_t id) {
    auto found = scheduled_.find(id);
    if (found == scheduled_.end())
        return;
    if (found->second.periodSeconds <= 0) {
        // Moved out and erased before it runs, so the call may schedule or cancel its own name,
        // and PendingCount no longer counts it.
        auto call = std::move(found->second.call);
        scheduled_.erase(found);
        call();
        return;
    }
    // Re-arm before the call, so that the call may cancel itself. A copy keeps the callable alive meanwhile.
    Arm(id, found->second.periodSeconds);
    auto call = found->second.call;
    call();
}
