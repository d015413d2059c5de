/*
 * Checks that the description begins with Qt's product name, ends with the kernel version and, on
 * Linux, names Linux in between.
 */
#include "platform/qt/QtOperatingSystem.h"

#include <QString>
#include <QSysInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(QtOperatingSystem, NamesTheSystemAndItsKernel) {
    const std::string description = QtOperatingSystem().Description();
    EXPECT_THAT(description, testing::StartsWith(QSysInfo::prettyProductName().toStdString() + " / "));
    EXPECT_THAT(description, testing::EndsWith(" " + QSysInfo::kernelVersion().toStdString()));
#ifdef Q_OS_LINUX
    EXPECT_THAT(description, testing::HasSubstr(" / Linux "));
#endif
}
