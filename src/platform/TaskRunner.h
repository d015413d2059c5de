#pragma once

#include <cstdint>
#include <functional>

// Runs calls on the UI thread after a delay: the clock that RequestTask waits and the timer service use.
class TaskRunner {
public:
    using CallId = std::uint64_t;

    virtual ~TaskRunner() = default;

    // Calls due at the same moment run in the order they were scheduled.
    virtual CallId CallAfter(double seconds, std::function<void()> call) = 0;
    // Cancelling a call that already ran, or an unknown id, does nothing.
    virtual void Cancel(CallId id) = 0;
};
