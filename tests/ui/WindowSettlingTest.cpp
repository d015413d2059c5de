// What a screenshot of a scripted run waits for: while an animation runs (also a Behavior's or a
// transition's) or a picture loads, the window is unsettled, and it settles once they end. (A page's
// Loader reports its loading as a picture does; without the app's incubation it loads at once.)
#include "WindowSettling.h"

#include "platform/qt/QtEventLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct SettlingCase {
    std::string name;
    // Inside a window; the object that moves or loads is named "busy".
    std::string content;
};

std::unique_ptr<QQuickWindow> MadeWindow(QQmlEngine& engine, const std::string& content) {
    QQmlComponent component(&engine);
    component.setData(
        ("import QtQuick\nWindow {\n width: 100; height: 100; visible: true\n" + content + "\n}").c_str(),
        QUrl("qrc:/Kavelin/Ui/SettlingProbe.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    EXPECT_NE(window, nullptr) << component.errorString().toStdString();
    return window;
}

} // namespace

TEST(WindowSettlingTest, WhatMovesOrLoadsKeepsTheWindowUnsettledUntilItEnds) {
    const SettlingCase cases[] = {
        {"a Behavior's animation",
         "Rectangle { width: 10; height: 10; opacity: 0; Component.onCompleted: opacity = 1\n"
         " Behavior on opacity { NumberAnimation { objectName: 'busy'; duration: 100 } } }"},
        {"a transition",
         "Rectangle { id: box; width: 10; height: 10; Component.onCompleted: state = 'moved'\n"
         " states: State { name: 'moved'; PropertyChanges { box.x: 50 } }\n"
         " transitions: Transition {\n"
         "  objectName: 'busy'; NumberAnimation { property: 'x'; duration: 100 } } }"},
        {"an animation of its own",
         "Rectangle { width: 10; height: 10\n"
         " NumberAnimation on x { objectName: 'busy'; from: 0; to: 50; duration: 100 } }"},
        {"a picture",
         "Image { objectName: 'busy'; asynchronous: true; source: 'qrc:/Kavelin/Ui/pictures/Kavelin.svg' }"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QQmlEngine engine;
        const auto window = MadeWindow(engine, row.content);
        ASSERT_NE(window, nullptr);
        const auto* busy = FirstUnsettled(*window);
        ASSERT_NE(busy, nullptr);
        EXPECT_EQ(busy->objectName(), "busy");
        EXPECT_TRUE(DriveEventsUntil([&] { return FirstUnsettled(*window) == nullptr; }));
    }
}

// A timer that runs on is no motion: a window with one would never settle.
TEST(WindowSettlingTest, AWindowWhereNothingMovesIsSettledWhileATimerRuns) {
    QQmlEngine engine;
    const auto window = MadeWindow(engine, "Timer { running: true; repeat: true; interval: 10 }\n"
                                           "Rectangle { width: 10; height: 10; opacity: 0.5\n"
                                           " Behavior on opacity { NumberAnimation { duration: 100 } } }");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FirstUnsettled(*window), nullptr);
}
