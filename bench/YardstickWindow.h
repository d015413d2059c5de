#pragma once

#include "StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// Probes the window a yardstick's engine loaded, as kavelin's own start is probed, and runs the app;
// 1 when the QML made no window.
inline int RunProbed(QQmlApplicationEngine& engine) {
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr)
        return 1;
    ProbeStartup(*window);
    return QGuiApplication::exec();
}
