#include "platform/qt/QtLog.h"

#include <QString>

Q_LOGGING_CATEGORY(kavelinLog, "kavelin")

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void QtLog::Info(std::string_view text) {
    qCInfo(kavelinLog).noquote() << FromUtf8(text);
}

// The app's errors are failed downloads and writes it recovers from: warnings, not critical.
void QtLog::Error(std::string_view text) {
    qCWarning(kavelinLog).noquote() << FromUtf8(text);
}
