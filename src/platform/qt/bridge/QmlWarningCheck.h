#pragma once

#include <QString>
#include <QtGlobal>

// While it lives, every QML or JavaScript warning and every widget id the QML asks the bridge for that
// the screen lacks is marked as a failure; each message is still printed as before. A script run uses
// it, so a broken binding or a misspelt id fails the run instead of silently hiding a control.
// One at a time: it replaces Qt's message handler and puts the previous one back.
class QmlWarningCheck {
public:
    QmlWarningCheck();
    QmlWarningCheck(const QmlWarningCheck&) = delete;
    QmlWarningCheck& operator=(const QmlWarningCheck&) = delete;
    ~QmlWarningCheck();

    // Whether a message failed since the check began, and the first one that did.
    bool Failed() const;
    QString FirstFailure() const;

    // Whether a message is one of those: a warning or worse from a QML or JavaScript file, from the QML
    // engine's categories or from the bridge.
    static bool IsQmlWarning(QtMsgType type, const QMessageLogContext& context);
};
