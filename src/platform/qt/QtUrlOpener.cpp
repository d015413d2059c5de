#include "platform/qt/QtUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <string_view>

namespace {

constexpr std::string_view PhonePrefix = "tel://";

// QUrl reads "tel://144" as the host 144 and writes it back as "tel://0.0.0.144"; the number goes
// into the path of a "tel:" address instead, so the dialler gets it as typed.
QUrl PhoneUrl(std::string_view number) {
    QUrl phone;
    phone.setScheme("tel");
    phone.setPath(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())), QUrl::DecodedMode);
    return phone;
}

// A web address written without its scheme ("www.example.at") gets one; the system opens nothing without.
QUrl SystemUrlFor(const std::string& url) {
    if (url.starts_with(PhonePrefix))
        return PhoneUrl(std::string_view(url).substr(PhonePrefix.size()));
    const QUrl asWritten(QString::fromStdString(url));
    if (asWritten.isValid() && asWritten.scheme().isEmpty())
        return QUrl::fromUserInput(asWritten.toString());
    return asWritten;
}

} // namespace

void QtUrlOpener::OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(SystemUrlFor(url)))
        log_.Info("Could not open " + url);
}
