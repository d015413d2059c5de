#pragma once

#include "platform/TaskRunner.h"

#include <QObject>
#include <functional>
#include <map>
#include <unordered_map>

// Runs calls on the Qt event loop of the thread that made the runner, one precise Qt timer per call.
// Qt fires timers that are due together in the order they were started, so calls keep their order.
class QtTaskRunner : public QObject, public TaskRunner {
public:
    QtTaskRunner() = default;
    QtTaskRunner(const QtTaskRunner&) = delete;
    QtTaskRunner& operator=(const QtTaskRunner&) = delete;

    CallId CallAfter(double seconds, std::function<void()> call) override;
    void Cancel(CallId id) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Scheduled {
        int timerId;
        std::function<void()> call;
    };

    CallId nextId_ = 1;
    std::map<CallId, Scheduled> calls_;
    // Qt reuses timer ids once killed; call ids stay unique.
    std::unordered_map<int, CallId> callByTimer_;
};
