// The window at the shapes of phones and a tablet: the canvas fills it, and the main screen's lists are
// as high as the layout made them, with the banner bar in the rest, down to the window's foot.
#include "WindowAppFixture.h"
#include "platform/qt/QtEventLoop.h"

#include <QQuickWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct ShapeCase {
    std::string name;
    WindowSize window;
    // The canvas height of that shape, and the main content height the layout gives it.
    double canvasHeight;
    double mainHeight;
};

// Fixed above the lists: the menu bar and the list titles.
constexpr double AboveTheLists = 218 + 147;

TEST(WindowLayoutTest, TheCanvasFillsTheWindowAndTheListsTakeTheLayoutsHeight) {
    const ShapeCase cases[] = {
        {"9:16", {450, 800}, 2560, 1555},
        {"9:20", {360, 800}, 3200, 2195},
        {"3:4", {600, 800}, 1920, 915},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WindowAppFixture window(row.window);
        ASSERT_TRUE(window.started);
        auto* quickWindow = window.app->Window();
        EXPECT_EQ(quickWindow->width(), row.window.width);
        EXPECT_EQ(quickWindow->height(), row.window.height);

        QQuickItem* main = nullptr;
        QQuickItem* banner = nullptr;
        ASSERT_TRUE(DriveEventsUntil([&] {
            main = WindowAppFixture::FindItem(*quickWindow->contentItem(), "Main");
            banner = WindowAppFixture::FindItem(*quickWindow->contentItem(), "Main/animatorPnlAds");
            return main != nullptr && banner != nullptr;
        }));
        const double fit = row.window.width / 1440.0;
        const double barTop = (AboveTheLists + row.mainHeight) * fit;
        // The list titles are placed once the window has laid its items out.
        DriveEventsUntil([&] { return std::abs(banner->mapToScene({0, 0}).y() - barTop) <= 1; });
        const auto screen = main->mapRectToScene(main->boundingRect());
        EXPECT_NEAR(screen.top(), 0, 1);
        EXPECT_NEAR(screen.left(), 0, 1);
        EXPECT_NEAR(screen.width(), row.window.width, 1);
        EXPECT_NEAR(screen.height(), row.window.height, 1);
        EXPECT_NEAR(screen.height(), row.canvasHeight * fit, 1);

        const auto bar = banner->mapRectToScene(banner->boundingRect());
        EXPECT_NEAR(bar.top(), barTop, 1);
        EXPECT_NEAR(bar.bottom(), row.window.height, 1);
    }
}

} // namespace
