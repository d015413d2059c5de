#include "screen/MainScreen.h"

#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/Panel.h"
#include "storage/StorageController.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class MainScreenTest : public testing::Test {
protected:
    MainScreenTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);
        screen = BuildMainScreen(view, settings);
    }
    ~MainScreenTest() override {
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Settings settings;
    Platform view = platform.Bind(store);
    std::unique_ptr<Screen> screen;
};

TEST_F(MainScreenTest, EveryWidgetHasItsOwnIdAndTheRegisterHasEveryPanel) {
    std::set<std::string> ids;
    for (const auto* widget : screen->Widgets())
        EXPECT_TRUE(ids.insert(widget->Id()).second) << "two widgets share the id " << widget->Id();
    for (const char* panel :
         {"Main", "ListeAuswaehlen", "NotrufeDetails", "AngehoerigenHinzufuegen", "AngehoerigerDetails",
          "SonstigeDetails", "ErsteHilfe", "Datenschutzrichtlinie"})
        EXPECT_NE(dynamic_cast<Panel*>(screen->Find(panel)), nullptr) << panel;
    EXPECT_NE(screen->Find("Main/transformAngehoerigeContent"), nullptr);
    EXPECT_NE(screen->Find("SonstigenHinzufuegen/dropDownVorlage"), nullptr);
    EXPECT_EQ(screen->AliasesOf(*screen->Find("SonstigeDetails/btnWeb")),
              std::vector<std::string>{"tranformBtnWebSonstige"});
}

} // namespace
