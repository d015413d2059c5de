#pragma once

#include "platform/AsyncOperation.h"
#include "platform/TaskRunner.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <unordered_set>
#include <utility>

class TaskScope;

// Suspends a RequestTask for a number of seconds: co_await Wait{0.1}.
struct Wait {
    double seconds;
};

// A coroutine that runs on the UI thread and suspends on an HTTP request, a file read or a Wait.
// It does nothing until a TaskScope starts it; the scope owns it from then on.
class RequestTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    RequestTask(RequestTask&& other) noexcept
        : handle_(std::exchange(other.handle_, {})) {}
    RequestTask& operator=(RequestTask&&) = delete;
    ~RequestTask() {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class TaskScope;
    explicit RequestTask(Handle handle)
        : handle_(handle) {}
    Handle handle_;
};

// Owns the tasks that one controller started. Destroying the scope destroys its suspended tasks, so none
// resumes into a controller that is gone: make it the controller's last member, so it goes first.
class TaskScope {
public:
    explicit TaskScope(TaskRunner& runner)
        : runner_(runner) {}
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    // Runs the task until its first suspension; it resumes later on the UI thread.
    void Start(RequestTask task);
    std::size_t RunningCount() const { return running_.size(); }

private:
    friend struct RequestTask::promise_type;
    void Finished(RequestTask::Handle handle);

    TaskRunner& runner_;
    std::unordered_set<void*> running_; // coroutine frame addresses
};

namespace request_task_detail {

template <typename Result> class OperationAwaiter {
public:
    explicit OperationAwaiter(std::shared_ptr<AsyncOperation<Result>> operation)
        : operation_(std::move(operation)) {}
    OperationAwaiter(const OperationAwaiter&) = delete;
    OperationAwaiter& operator=(const OperationAwaiter&) = delete;
    // A task destroyed while suspended here leaves no continuation behind in the operation.
    ~OperationAwaiter() {
        if (!operation_->IsDone())
            operation_->ClearContinuation();
    }

    bool await_ready() const noexcept { return operation_->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) {
        operation_->SetContinuation([handle] { handle.resume(); });
    }
    Result await_resume() const { return operation_->GetResult(); }

private:
    std::shared_ptr<AsyncOperation<Result>> operation_;
};

class WaitAwaiter {
public:
    WaitAwaiter(TaskRunner& runner, double seconds)
        : runner_(runner)
        , seconds_(seconds) {}
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    // A task destroyed while waiting cancels its wake-up call.
    ~WaitAwaiter() {
        if (pending_)
            runner_.Cancel(call_);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        pending_ = true;
        call_ = runner_.CallAfter(seconds_, [this, handle] {
            pending_ = false;
            handle.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    TaskRunner& runner_;
    double seconds_;
    bool pending_ = false;
    TaskRunner::CallId call_ = 0;
};

} // namespace request_task_detail

struct RequestTask::promise_type {
    TaskScope* scope = nullptr;

    RequestTask get_return_object() { return RequestTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct LeaveScope {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle handle) const noexcept { handle.promise().scope->Finished(handle); }
            void await_resume() const noexcept {}
        };
        return LeaveScope{};
    }
    void return_void() noexcept {}
    // A task has no one to hand an exception to; the app's logic reports failures by value.
    void unhandled_exception() noexcept { std::terminate(); }

    template <typename Result>
    request_task_detail::OperationAwaiter<Result>
    await_transform(std::shared_ptr<AsyncOperation<Result>> operation) {
        return request_task_detail::OperationAwaiter<Result>(std::move(operation));
    }
    request_task_detail::WaitAwaiter await_transform(Wait wait) {
        return request_task_detail::WaitAwaiter(scope->runner_, wait.seconds);
    }
};
