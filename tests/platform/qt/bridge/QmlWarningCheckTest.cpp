/*
 * Checks which log messages count as failures while a QML warning check is alive, and that every
 * expected message is still passed on. Each test installs a collecting handler first, then builds
 * the check on top of it, creates QML that does or does not misbehave, and compares the check's
 * verdict with the collected messages.
 */
#include "platform/qt/bridge/QmlWarningCheck.h"

#include "SmallScreenFixture.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <gmock/gmock.h>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(appLog, "kavelin")

QStringList passedOn;

// Qt takes a plain function pointer as handler, which cannot capture anything, so the messages go
// into a list outside the fixture.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    passedOn.append(message);
}

// What the check passes on reaches the handler it replaced, here one that collects the messages.
class QmlWarningCheckTest : public SmallScreenTest {
protected:
    QmlWarningCheckTest() {
        // The list outlives the single test, so it is emptied before the handler is installed.
        passedOn.clear();
        previous = qInstallMessageHandler(Collect);
    }
    ~QmlWarningCheckTest() override { qInstallMessageHandler(previous); }

    // Creates the QML object; its errors are reported as the app's files report them.
    void Create(const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("qrc:/Kavelin/Ui/Checked.qml"));
        object.reset(component.create());
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    }

    QtMessageHandler previous = nullptr;
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
};

TEST_F(QmlWarningCheckTest, ABrokenBindingOrAScriptWarningFailsAndIsStillPrinted) {
    for (const char* qml : {"import QtQml\nQtObject { property int broken: undefined.length }",
                            "import QtQml\nQtObject { Component.onCompleted: console.warn('careful') }"}) {
        passedOn.clear();
        // A new check for each snippet, so that the failure of the first cannot make the second
        // look detected.
        const QmlWarningCheck check;
        Create(qml);
        EXPECT_TRUE(check.Failed()) << qml;
        ASSERT_FALSE(passedOn.isEmpty()) << qml;
        // The recorded failure is the same text that was passed on, unchanged.
        EXPECT_EQ(check.FirstFailure(), passedOn.first()) << qml;
    }
}

TEST_F(QmlWarningCheckTest, AnUnknownWidgetIdFailsAndIsLoggedOnce) {
    bridge.ServeTo(engine);
    const QmlWarningCheck check;
    Create("import QtQml\nimport Kavelin.Bridge\n"
           "QtObject { property bool gone: Bridge.node('Liste/btnHinzufgen') === null\n"
           "           property bool again: Bridge.node('Liste/btnHinzufgen') === null }");
    EXPECT_TRUE(object->property("gone").toBool());
    EXPECT_TRUE(check.Failed());
    EXPECT_THAT(check.FirstFailure().toStdString(), testing::HasSubstr("Liste/btnHinzufgen"));
    // Two bindings look up the same misspelled id, but only the first lookup is logged.
    EXPECT_EQ(passedOn.size(), 1) << passedOn.join("\n").toStdString();
}

TEST_F(QmlWarningCheckTest, KnownIdsTheEmptyIdAndOtherMessagesPass) {
    bridge.ServeTo(engine);
    const QmlWarningCheck check;
    Create("import QtQml\nimport Kavelin.Bridge\n"
           "QtObject { property bool found: Bridge.node('Liste/btnHinzufuegen') !== null\n"
           "           property bool none: Bridge.node('') === null\n"
           "           Component.onCompleted: console.log('loaded') }");
    EXPECT_TRUE(object->property("found").toBool());
    EXPECT_TRUE(object->property("none").toBool());
    // A warning alone is not a failure: neither this one from outside QML nor the next one in the
    // app's own category counts.
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
    qCWarning(appLog) << "Error at downloading DownloadAmount";
    EXPECT_FALSE(check.Failed()) << check.FirstFailure().toStdString();
    // The three are the console.log line and the two warnings. The lookups, including the one with
    // the empty id, log nothing.
    EXPECT_EQ(passedOn.size(), 3) << passedOn.join("\n").toStdString();
}

} // namespace
