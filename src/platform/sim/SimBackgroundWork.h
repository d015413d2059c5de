#pragma once

#include "platform/BackgroundWork.h"
#include "platform/TaskRunner.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

// Background work on virtual time: the work runs at once on the caller's thread and its result arrives
// `duration` seconds later on the clock, so a run is the same every time. A test that wants to see the
// app while work is under way holds it, and finishes it when it has looked.
class SimBackgroundWork : public BackgroundWork {
public:
    explicit SimBackgroundWork(TaskRunner& clock)
        : clock_(clock) {}
    SimBackgroundWork(const SimBackgroundWork&) = delete;
    SimBackgroundWork& operator=(const SimBackgroundWork&) = delete;
    ~SimBackgroundWork() override {
        for (const auto id : scheduled_)
            clock_.Cancel(id);
    }

    void SetDuration(double seconds) { duration_ = seconds; }
    // Work posted from now on waits for FinishHeld.
    void Hold() { isHeld_ = true; }
    // Runs the held work in the order it came and delivers its results; later work runs as it comes.
    void FinishHeld() {
        isHeld_ = false;
        while (!held_.empty()) {
            auto [work, done] = std::move(held_.front());
            held_.pop_front();
            Deliver(std::move(work), std::move(done));
        }
    }
    std::size_t HeldCount() const { return held_.size(); }

protected:
    void Post(std::function<void()> work, std::function<void()> done) override {
        if (isHeld_)
            held_.emplace_back(std::move(work), std::move(done));
        else
            Deliver(std::move(work), std::move(done));
    }

private:
    void Deliver(std::function<void()> work, std::function<void()> done) {
        work();
        scheduled_.push_back(clock_.CallAfter(duration_, std::move(done)));
    }

    TaskRunner& clock_;
    double duration_ = 0;
    bool isHeld_ = false;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> held_;
    // Cancelling a call that already ran does nothing, so the ids are kept without bookkeeping.
    std::deque<TaskRunner::CallId> scheduled_;
};
