// The smallest Qt Quick window this project can build: the yardstick for kavelin's start-up.
#include "../YardstickWindow.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 800; visible: true; "
                    "Rectangle { anchors.fill: parent; color: \"white\" } }");
    return RunProbed(engine);
}
