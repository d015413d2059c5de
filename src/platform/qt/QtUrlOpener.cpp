#include "platform/qt/QtUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <string_view>

namespace {

constexpr std::string_view PhonePrefix = "tel://";

// QUrl reads "tel://144" as the host 144 and writes it back as "tel://0.0.0.144"; the number goes
// into the path of a "tel:" address instead, so the dialler gets it as typed.
QUrl SystemUrlFor(const std::string& url) {
    if (!url.starts_with(PhonePrefix))
        return QUrl(QString::fromStdString(url));
    QUrl phone;
    phone.setScheme("tel");
    phone.setPath(QString::fromStdString(url.substr(PhonePrefix.size())), QUrl::DecodedMode);
    return phone;
}

} // namespace

void QtUrlOpener::OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(SystemUrlFor(url)))
        log_.Info("Could not open " + url);
}
