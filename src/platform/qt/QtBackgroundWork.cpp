#include "platform/qt/QtBackgroundWork.h"

#include <utility>

QtBackgroundWork::QtBackgroundWork() {
    // One job at a time is all the app asks for; a second one waits its turn.
    pool_.setMaxThreadCount(1);
}

QtBackgroundWork::~QtBackgroundWork() {
    pool_.waitForDone();
}

void QtBackgroundWork::Post(std::function<void()> work, std::function<void()> done) {
    pool_.start([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(&receiver_, std::move(done), Qt::QueuedConnection);
    });
}
