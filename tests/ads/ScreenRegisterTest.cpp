#include "ads/AdController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScreenRegisterTest : public testing::Test {
protected:
    ScreenRegisterTest() {
        for (int screen = 0; screen < AdController::ScreenCount; ++screen) {
            panels[static_cast<std::size_t>(screen)] =
                std::make_unique<Panel>("Screen" + std::to_string(screen), PanelAnimators::ShowHide());
            adController.*AdController::RegisterFields()[static_cast<std::size_t>(screen)] =
                panels[static_cast<std::size_t>(screen)].get();
        }
        adController.attach();
    }

    // Puts the given screen in front, as the control that opened it would.
    void Open(int screen) {
        for (auto& panel : panels)
            panel->Hide();
        PanelOf(screen).Show();
        adController.UpdateState(screen);
    }
    void PressBack() {
        platform.input.PressBack();
        adController.tick();
        platform.input.EndFrame();
    }
    Panel& PanelOf(int screen) { return *panels[static_cast<std::size_t>(screen)]; }
    std::vector<int> ShownScreens() {
        std::vector<int> shown;
        for (int screen = 0; screen < AdController::ScreenCount; ++screen)
            if (PanelOf(screen).State() == "Shown")
                shown.push_back(screen);
        return shown;
    }

    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    AdController adController{view};
    std::array<std::unique_ptr<Panel>, AdController::ScreenCount> panels;
};

TEST_F(ScreenRegisterTest, BackKeyStepsBackAlongThePathThatLedThere) {
    struct Row {
        int from;
        std::vector<int> path; // the screens the back key shows, press by press
    };
    const std::vector<Row> rows = {
        {15, {13, 12, 0}}, {5, {6, 0}}, {8, {9, 0}}, {4, {1, 0}}, {7, {1, 0}}, {16, {12, 0}},
        {27, {11, 0}},     {25, {0}},   {26, {0}},   {3, {0}},    {24, {0}},   {20, {13, 12, 0}},
    };
    for (const auto& row : rows) {
        Open(row.from);
        for (const int expected : row.path) {
            PressBack();
            EXPECT_EQ(adController.state, expected) << "from " << row.from;
            EXPECT_EQ(ShownScreens(), std::vector<int>{expected}) << "from " << row.from;
        }
    }
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 0);
}

TEST_F(ScreenRegisterTest, BackKeyOnTheMainScreenAndTheTermsMovesTheAppToTheBackground) {
    for (const int screen : {0, 23}) {
        Open(screen);
        PressBack();
        EXPECT_EQ(adController.state, screen);
        EXPECT_EQ(ShownScreens(), std::vector<int>{screen});
    }
    EXPECT_EQ(platform.lifecycle.BackgroundCount(), 2);
}

TEST_F(ScreenRegisterTest, NoBackKeyNoChangeAndOnlyScreenNumbersAreTaken) {
    Open(6);
    adController.tick();
    EXPECT_EQ(adController.state, 6);
    adController.UpdateState(28);
    adController.UpdateState(-1);
    EXPECT_EQ(adController.state, 6);
}

} // namespace
