// The smallest Qt Quick window this project can build: the yardstick for kavelin's start-up.
#include "StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 800; visible: true; "
                    "Rectangle { anchors.fill: parent; color: \"white\" } }");
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    ProbeStartup(*window);
    return QGuiApplication::exec();
}
