#include "platform/qt/QtOperatingSystem.h"

#include <QString>
#include <QSysInfo>

std::string QtOperatingSystem::Description() const {
    // Qt names kernels in lower case ("linux", "darwin", "winnt").
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    return (QSysInfo::prettyProductName() + " / " + kernel + " " + QSysInfo::kernelVersion()).toStdString();
}
