/*
 * Divides the primary screen's logical DPI by a per-platform baseline: on a desktop 124.8 gives
 * 1.3, and 72 gives 1.
 */
#include "platform/qt/SystemFontScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

double SystemFontScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 1;
#ifdef Q_OS_ANDROID
    constexpr double plainDpi = 72;
#else
    constexpr double plainDpi = 96;
#endif
    return std::max(1.0, screen->logicalDotsPerInch() / plainDpi);
}
