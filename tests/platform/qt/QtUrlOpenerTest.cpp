/*
 * Checks which addresses QtUrlOpener passes on to QDesktopServices and in what form.
 * SystemHandlers registers itself for tel, https and http and records each URL it receives, so the
 * test can compare the encoded result with what went in. Addresses that cannot be opened must
 * reach no handler and leave one info line each in the log.
 */
#include "platform/qt/QtUrlOpener.h"

#include "platform/sim/SimLog.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Stands in for the dialler and the browser, so no test hands an address to the real desktop.
class SystemHandlers : public QObject {
    Q_OBJECT
public:
    SystemHandlers() {
        // The slot is found by its name at run time, so the class needs Q_OBJECT and Open must
        // stay a slot.
        QDesktopServices::setUrlHandler("tel", this, "Open");
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~SystemHandlers() override {
        // Registrations hold for the whole process and point at this object, so they must go
        // before it does.
        QDesktopServices::unsetUrlHandler("tel");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    SystemHandlers(const SystemHandlers&) = delete;
    SystemHandlers& operator=(const SystemHandlers&) = delete;

    std::vector<std::string> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url.toEncoded().toStdString()); }
};

} // namespace

TEST(QtUrlOpener, HandsTheAddressToTheSystemAndOnlyLogsWhatNothingCanOpen) {
    SystemHandlers system;
    SimLog log;
    QtUrlOpener opener(log);

    // Numbers as the lists hold them and as users type them.
    opener.OpenUrl("tel://144");
    opener.OpenUrl("tel://01234567");
    // The # has to arrive as %23; left as it is, it would start the URL's fragment and cut the
    // number short.
    opener.OpenUrl("tel://+43 664 123/45#6");
    opener.OpenUrl("https://www.example.at/kontakt?id=7");
    opener.OpenUrl("www.example.at");
    // Broken addresses.
    opener.OpenUrl("ftp://[::1");
    opener.OpenUrl("");

    EXPECT_EQ(system.opened,
              (std::vector<std::string>{"tel:144", "tel:01234567", "tel:+43%20664%20123/45%236",
                                        "https://www.example.at/kontakt?id=7", "http://www.example.at"}));
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{"info", "Could not open ftp://[::1"}, {"info", "Could not open "}}));
}

#include "QtUrlOpenerTest.moc"
