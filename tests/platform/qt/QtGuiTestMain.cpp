#include <QGuiApplication>
#include <gtest/gtest.h>

// QtGui's services need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
