// The least an idle window with a rotating banner costs: the smallest Qt Quick window, whose one image
// at the banner bar's place alternates between two PNG files every 7 s, decoded off the UI thread at
// its shown size as kavelin's bar does. The yardstick for kavelin's idling with many advertisers.
// Usage: kavelin-rotating-banner-window FIRST.png SECOND.png
#include "../YardstickWindow.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStringList>
#include <QUrl>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("banners",
                                             QStringList{QUrl::fromLocalFile(arguments[1]).toString(),
                                                         QUrl::fromLocalFile(arguments[2]).toString()});
    engine.loadData(
        "import QtQuick\nWindow { width: 450; height: 800; visible: true; "
        "Rectangle { anchors.fill: parent; color: \"white\" } "
        "Image { id: banner; property int step: 0; anchors.bottom: parent.bottom; width: parent.width; "
        "height: 112; asynchronous: true; cache: false; sourceSize.width: width; "
        "sourceSize.height: height; source: banners[step % 2] } "
        "Timer { interval: 7000; repeat: true; running: true; onTriggered: banner.step += 1 } }");
    return RunProbed(engine);
}
