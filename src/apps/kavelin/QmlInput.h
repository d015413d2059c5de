/*
 * Passes what QML reports straight on to the callbacks in AppControls: touches go through Send,
 * which narrows QML's doubles to the floats of a Touch, and the back key goes directly. Neither
 * callback is checked before it is called, so `controls` has to arrive with touch and pressBack
 * set.
 */
#pragma once

#include "AppControls.h"

#include <QObject>

// The window's touches and back key, as QML reaches them (`appInput`).
class QmlInput : public QObject {
    Q_OBJECT

public:
    explicit QmlInput(AppControls controls, QObject* parent = nullptr)
        : QObject(parent)
        , controls_(std::move(controls)) {}

    Q_INVOKABLE void touchBegan(double x, double y) { Send(TouchPhase::Began, x, y); }
    Q_INVOKABLE void touchMoved(double x, double y) { Send(TouchPhase::Moved, x, y); }
    Q_INVOKABLE void touchEnded(double x, double y) { Send(TouchPhase::Ended, x, y); }
    Q_INVOKABLE void back() { controls_.pressBack(); }

private:
    void Send(TouchPhase phase, double x, double y) {
        controls_.touch({phase, static_cast<float>(x), static_cast<float>(y)});
    }

    AppControls controls_;
};
