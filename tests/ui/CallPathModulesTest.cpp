// The pages between the main screen and the dialler, made as the app makes them once its first frame
// is out: they need no QML module the start did not load but the layouts, so a first tap on an
// emergency number never waits for Qt Quick Controls to load.
#include "WindowAppFixture.h"
#include "platform/qt/QtEventLoop.h"

#include <QQuickWindow>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

bool ControlsLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    return mapped.str().find("qtquicktemplates2plugin") != std::string::npos;
}

TEST(CallPathModulesTest, TheCallPagesAreMadeWithoutQtQuickControls) {
    if (ControlsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded the controls";
    WindowAppFixture window;
    ASSERT_TRUE(window.started);
    auto& root = *window.app->Window()->contentItem();
    for (const char* call :
         {"NotrufeDetails/btnAnrufen", "AngehoerigerDetails/btnAnrufen", "SonstigeDetails/btnAnrufen"})
        ASSERT_TRUE(DriveEventsUntil([&] { return WindowAppFixture::FindItem(root, call) != nullptr; }))
            << call;
    EXPECT_FALSE(ControlsLoaded());
}

} // namespace
