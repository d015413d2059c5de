/*
 * Flushes the store before the app quits or hides, and on each application state change that
 * leaves it not active.
 */
#include "platform/qt/QtAppLifecycle.h"

#include <QGuiApplication>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#endif

QtAppLifecycle::QtAppLifecycle(KeyValueStore& store)
    : store_(store) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            store_.Flush();
    });
}

void QtAppLifecycle::Quit() {
    store_.Flush();
    QCoreApplication::quit();
}

void QtAppLifecycle::MoveToBackground() {
    store_.Flush();
#ifdef Q_OS_ANDROID
    QJniObject activity(QNativeInterface::QAndroidApplication::context());
    // The true lets the task move back even when this activity is not the task's root.
    activity.callMethod<jboolean>("moveTaskToBack", "(Z)Z", jboolean{true});
#else
    if (window_)
        window_->showMinimized();
#endif
}
