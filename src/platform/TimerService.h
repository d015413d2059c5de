#pragma once

#include "platform/TaskRunner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Calls a controller's operation by name after a delay or at a period, on the UI thread.
// The owner is the controller; its calls are cancelled by name or all together.
class TimerService {
public:
    explicit TimerService(TaskRunner& runner)
        : runner_(runner) {}
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    ~TimerService();

    void schedule(const void* owner, std::string name, double delaySeconds, std::function<void()> call);
    void scheduleRepeating(const void* owner, std::string name, double delaySeconds, double periodSeconds,
                           std::function<void()> call);
    void cancelScheduled(const void* owner, std::string_view name);
    void cancelAll(const void* owner);

    // How many calls of this owner and name are waiting to run.
    int PendingCount(const void* owner, std::string_view name) const;

private:
    struct Scheduled {
        const void* owner;
        std::string name;
        double periodSeconds; // 0 for a single call
        std::function<void()> call;
        TaskRunner::CallId runnerCall = 0;
    };

    void Arm(std::uint64_t id, double delaySeconds);
    void Run(std::uint64_t id);

    TaskRunner& runner_;
    std::map<std::uint64_t, Scheduled> scheduled_;
    std::uint64_t nextId_ = 1;
};
