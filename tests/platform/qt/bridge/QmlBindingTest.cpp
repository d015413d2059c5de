/*
 * Runs real QML against the bridge to show that bindings on proxies follow the widgets and that
 * calls from QML arrive in them. The fixture creates one QML object whose properties bind to the
 * proxies, and the tests change widgets in C++ and read those properties back, or invoke the
 * object's functions and look at the widgets.
 */
#include "SmallScreenFixture.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The bridge's module, for every QML of these tests.
Q_IMPORT_QML_PLUGIN(Kavelin_BridgePlugin)

namespace {

// The bridge as QML code uses it: the singleton, bindings on typed proxies and their children, calls.
class QmlBindingTest : public SmallScreenTest {
protected:
    QmlBindingTest() {
        // The engine has to know the bridge before the component is created, because the bindings
        // call the Bridge singleton during creation.
        bridge.ServeTo(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Kavelin.Bridge
            QtObject {
                property NodeProxy title: Bridge.node("Liste/txtTitel")
                // A proxy goes a little after its node: bindings that outlive the node guard against null.
                property bool titleGone: !title
                property string titleId: title ? title.id : ""
                property string titleText: title ? title.text : ""
                property var titleColor: title ? title.color : "transparent"
                property bool titleValid: title ? title.valid : false
                property var entries: Bridge.node("Liste/transformContent").children
                property bool unknownIsNull: Bridge.node("Liste/nope") === null
                function press() { return Bridge.node("Liste/btnHinzufuegen").click() }
                function type(text) { Bridge.node("Liste/txtName").setText(text) }
            })",
                          QUrl());
        object.reset(component.create());
        // An ASSERT cannot be used in a constructor, so a failed creation is only reported here
        // and each test checks the object again before using it.
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    }

    // The object is declared after its engine and so destroyed before it. Both go before the
    // bridge, which belongs to the base class.
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
};

TEST_F(QmlBindingTest, BindingsReadTheModelAndFollowItsChanges) {
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("titleId").toString(), "Liste/txtTitel");
    EXPECT_EQ(object->property("titleText").toString(), "Angehörige");
    EXPECT_EQ(object->property("titleColor").value<QColor>(), QColor(50, 50, 50, 255));
    EXPECT_TRUE(object->property("unknownIsNull").toBool());
    const auto* entries = object->property("entries").value<QAbstractItemModel*>();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->rowCount(), 2);

    // No events are delivered before the next checks: the bindings update while the setters run.
    title->SetText("Sonstige");
    title->SetColor({50, 50, 50, 50});
    EXPECT_EQ(object->property("titleText").toString(), "Sonstige");
    EXPECT_EQ(object->property("titleColor").value<QColor>(), QColor(50, 50, 50, 50));

    panel->DestroyChild(title);
    // This pass delivers the queued change signals but leaves the deferred deletion waiting. The
    // proxy therefore still exists, invalid and with empty text.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(object->property("titleGone").toBool());
    EXPECT_FALSE(object->property("titleValid").toBool());
    EXPECT_EQ(object->property("titleText").toString(), "");
    // Deferred deletions have to be asked for by type here. Once the proxy is deleted, the QML
    // property holding it turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(object->property("titleGone").toBool());
}

TEST_F(QmlBindingTest, CallsSendInputIntoTheModel) {
    ASSERT_NE(object, nullptr);
    int presses = 0;
    button->OnClick().Add([&] { ++presses; });
    QVariant reached;
    // QML functions without type annotations take and return QVariant, so the arguments must be
    // declared as such or the call is not found.
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "press", Q_RETURN_ARG(QVariant, reached)));
    EXPECT_TRUE(reached.toBool());
    EXPECT_EQ(presses, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "type", Q_ARG(QVariant, "Mama")));
    EXPECT_EQ(input->Text(), "Mama");
}

} // namespace
