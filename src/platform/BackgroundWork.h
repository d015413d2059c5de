#pragma once

#include "platform/AsyncOperation.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Work that would hold the window for longer than a frame, run away from the UI thread: reading and
// checking a large file. The work may use only what it was given, never the store or the screen; its
// result completes the operation on the UI thread, where a RequestTask waits for it.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;

    template <typename Result> std::shared_ptr<AsyncOperation<Result>> Run(std::function<Result()> work) {
        auto operation = std::make_shared<AsyncOperation<Result>>();
        auto result = std::make_shared<std::optional<Result>>();
        Post([work = std::move(work), result] { result->emplace(work()); },
             [operation, result] { operation->Complete(std::move(**result)); });
        return operation;
    }

protected:
    // Runs `work` on another thread, then `done` on the UI thread; `done` never runs once this object
    // is gone, and the destructor waits for work under way.
    virtual void Post(std::function<void()> work, std::function<void()> done) = 0;
};
