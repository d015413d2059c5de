/*
 * Hooks into Qt's message output for as long as a QmlWarningCheck lives and keeps the first
 * message that counts as a QML failure. The constructor resets the earlier result and remembers
 * the handler it replaces, MarkQmlWarnings judges each message and passes it on, and the
 * destructor restores the old handler. The result is guarded by the mutex because Qt may call the
 * handler from any thread.
 */
#include "platform/qt/bridge/QmlWarningCheck.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <cstring>

namespace {

// Qt's message handler is one function for the process: what it needs lives here.
QMutex mutex;
QtMessageHandler previousHandler = nullptr;
QString firstFailure;
bool failed = false;

bool StartsWith(const char* text, const char* prefix) {
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool EndsWith(const char* text, const char* suffix) {
    if (!text)
        return false;
    const auto length = std::strlen(text);
    const auto suffixLength = std::strlen(suffix);
    // The length test comes first: with a text shorter than the suffix, the pointer would land
    // before its start.
    return length >= suffixLength && std::strcmp(text + length - suffixLength, suffix) == 0;
}

void MarkQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QmlWarningCheck::IsQmlWarning(type, context)) {
        // Held only while the result is written. The mutex is not recursive, so a previous handler
        // that logs or asks for the result must not run under it.
        const QMutexLocker lock(&mutex);
        if (!failed) {
            failed = true;
            firstFailure = message;
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QmlWarningCheck::QmlWarningCheck() {
    const QMutexLocker lock(&mutex);
    failed = false;
    firstFailure.clear();
    previousHandler = qInstallMessageHandler(MarkQmlWarnings);
}

QmlWarningCheck::~QmlWarningCheck() {
    // Restored before the pointer is cleared; otherwise messages in between would go to stderr
    // instead of the previous handler.
    qInstallMessageHandler(previousHandler);
    const QMutexLocker lock(&mutex);
    previousHandler = nullptr;
}

bool QmlWarningCheck::Failed() const {
    const QMutexLocker lock(&mutex);
    return failed;
}

QString QmlWarningCheck::FirstFailure() const {
    const QMutexLocker lock(&mutex);
    return firstFailure;
}

bool QmlWarningCheck::IsQmlWarning(QtMsgType type, const QMessageLogContext& context) {
    // Compared by name because QtMsgType is not ordered by severity: QtInfoMsg has the highest
    // value.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // The engine reports a binding's or a script's error with the file it is in.
    if (EndsWith(context.file, ".qml") || EndsWith(context.file, ".js") || StartsWith(context.file, "qrc:"))
        return true;
    const char* category = context.category ? context.category : "";
    return std::strcmp(category, "qml") == 0 || std::strcmp(category, "js") == 0 ||
           StartsWith(category, "qt.qml.") || std::strcmp(category, "kavelin.bridge") == 0;
}
