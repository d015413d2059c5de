#pragma once

#include <functional>
#include <optional>
#include <utility>

// The result of work that finishes later on the UI thread: an HTTP request or a file read.
// The platform completes it once; a RequestTask suspended on it resumes inside Complete.
// A platform that can abort the work when the last holder lets go does so in a subclass's destructor.
template <typename Result> class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return result_.has_value(); }
    const Result& GetResult() const { return *result_; }

    void Complete(Result result) {
        if (IsDone())
            return;
        result_ = std::move(result);
        // The waiter may release the last reference to this object: touch nothing after the call.
        if (auto continuation = std::exchange(continuation_, nullptr))
            continuation();
    }

    // One waiter at a time: the task suspended on this operation.
    void SetContinuation(std::function<void()> continuation) { continuation_ = std::move(continuation); }
    void ClearContinuation() { continuation_ = nullptr; }

private:
    std::optional<Result> result_;
    std::function<void()> continuation_;
};
