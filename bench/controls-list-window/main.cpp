// A plain Qt Quick Controls app of the same build, in the style the app's pages use: a window with a
// tool bar over a list of five entries. The second yardstick for kavelin's start-up.
#include "../YardstickWindow.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nimport QtQuick.Controls.Basic\n"
        "ApplicationWindow { width: 450; height: 800; visible: true\n"
        "  header: ToolBar { Label { anchors.centerIn: parent; text: \"Notruf\" } }\n"
        "  ListView { anchors.fill: parent; model: 5\n"
        "    delegate: ItemDelegate { width: ListView.view.width; text: \"Eintrag \" + index } } }");
    return RunProbed(engine);
}
