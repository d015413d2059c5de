#include <QCoreApplication>
#include <gtest/gtest.h>

// QtCore and QtNetwork need an application object and its event loop, but no display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
