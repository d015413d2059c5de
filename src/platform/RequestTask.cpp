#include "platform/RequestTask.h"

TaskScope::~TaskScope() {
    // Destroying a frame runs the destructors of its locals and awaiters, which cancel its wake-ups.
    auto running = std::exchange(running_, {});
    for (void* frame : running)
        RequestTask::Handle::from_address(frame).destroy();
}

void TaskScope::Start(RequestTask task) {
    auto handle = std::exchange(task.handle_, {});
    handle.promise().scope = this;
    running_.insert(handle.address());
    handle.resume();
}

void TaskScope::Finished(RequestTask::Handle handle) {
    running_.erase(handle.address());
    handle.destroy();
}
