#pragma once

#include "platform/AppLifecycle.h"
#include "platform/KeyValueStore.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

// Quits and sends the app to the background. The store is flushed first, and whenever the system takes
// the app out of the foreground on its own, since a phone may end a backgrounded app without a word.
// Make it after the QGuiApplication.
class QtAppLifecycle : public QObject, public AppLifecycle {
public:
    explicit QtAppLifecycle(KeyValueStore& store);
    QtAppLifecycle(const QtAppLifecycle&) = delete;
    QtAppLifecycle& operator=(const QtAppLifecycle&) = delete;

    void Quit() override;
    // On Android the task goes to the back; on a desktop the window, if one is set, is minimised.
    void MoveToBackground() override;

    void SetWindow(QWindow* window) { window_ = window; }

private:
    KeyValueStore& store_;
    QPointer<QWindow> window_;
};
