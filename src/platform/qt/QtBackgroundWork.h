#pragma once

#include "platform/BackgroundWork.h"

#include <QObject>
#include <QThreadPool>
#include <functional>

// Background work on a thread of its own pool; the result comes back through the Qt event loop of the
// thread that made this object, the UI thread. The pool is waited for before the receiver goes, and
// Qt drops a queued call whose receiver is gone.
class QtBackgroundWork : public BackgroundWork {
public:
    QtBackgroundWork();
    QtBackgroundWork(const QtBackgroundWork&) = delete;
    QtBackgroundWork& operator=(const QtBackgroundWork&) = delete;
    ~QtBackgroundWork() override;

protected:
    void Post(std::function<void()> work, std::function<void()> done) override;

private:
    QObject receiver_;
    QThreadPool pool_;
};
