/*
 * Checks the level, category and text with which QtLog's messages reach Qt, by putting a handler
 * of its own in Qt's place.
 */
#include "platform/qt/QtLog.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Message {
    QtMsgType type;
    std::string category;
    std::string text;

    bool operator==(const Message&) const = default;
};

// Global because Qt takes a plain function as its handler, which cannot carry a pointer to a
// test's own list.
std::vector<Message> captured;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    captured.push_back({type, context.category, text.toStdString()});
}

// Routes Qt's messages into `captured` while it lives, so the test output stays quiet.
class CapturedMessages {
public:
    CapturedMessages()
        : previous_(qInstallMessageHandler(Capture)) {
        captured.clear();
    }
    ~CapturedMessages() { qInstallMessageHandler(previous_); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

private:
    // Put back on destruction. Copies are ruled out, as a second one would restore it too early.
    QtMessageHandler previous_;
};

} // namespace

TEST(QtLog, InfoAndErrorGoUnquotedToTheKavelinCategoryAtTheirLevels) {
    CapturedMessages messages;
    QtLog log;
    log.Info("DOWNLOADS 12");
    // Quotes and an umlaut, since a QDebug stream would quote a QString and escape the quotes
    // within.
    log.Error("Error at downloading Inserenten \"Bäckerei\"");
    EXPECT_EQ(captured, (std::vector<Message>{
                            {QtInfoMsg, "kavelin", "DOWNLOADS 12"},
                            {QtWarningMsg, "kavelin", "Error at downloading Inserenten \"Bäckerei\""}}));
}
