/*
 * Drives the main screen through WidgetBridge the way a user interface would: find a proxy by id,
 * click it or set its text, then read proxies and row models back. Results are read straight after
 * an input, without running an event loop. The tests add and delete relatives and check both the
 * outcome and the signals sent on the way.
 */
#include "PropertySignals.h"
#include "events/EventController.h"
#include "platform/qt/bridge/ChildrenModel.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The whole main screen after a start with the terms accepted, on the bridge; every input runs a frame,
// as the runner does.
class MainScreenBridgeTest : public testing::Test {
protected:
    // The order matters: the storage is configured and the accepted terms are stored before the
    // screen is built, and the bridge is made once the screen has gone through its first frame.
    // EventController is static, so it is reset first to keep out what an earlier test left.
    MainScreenBridgeTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        screen = BuildMainScreen(view, settings);
        screen->Start();
        screen->Tick();
        screen->AfterFirstFrame();
        bridge = std::make_unique<WidgetBridge>(*screen);
        bridge->SetOnInput([this] { screen->Tick(); });
    }
    // The bridge was made on the screen, so it goes first. The static controllers are reset while
    // the store and settings still exist, since members are destroyed only after this body.
    ~MainScreenBridgeTest() override {
        bridge.reset();
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    // The id must name a node that exists now; for a deleted node's id the bridge gives null.
    NodeProxy& Proxy(const std::string& id) {
        auto* proxy = bridge->node(QString::fromStdString(id));
        EXPECT_NE(proxy, nullptr) << id;
        return *proxy;
    }
    void Tap(const std::string& id) {
        EXPECT_TRUE(Proxy(id).click()) << "tap on " << id << " reached nothing";
    }
    void OpenAngehoerigenHinzufuegen() {
        Tap("Main/btnHinzufuegen");
        Tap("ListeAuswaehlen/btnWeiter");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Proxy("AngehoerigenHinzufuegen").state(), "Shown");
    }
    // Both fields are filled before the tap, as the save button is not interactable until then.
    void AddRelative(const QString& name, const QString& number) {
        OpenAngehoerigenHinzufuegen();
        Proxy("AngehoerigenHinzufuegen/txtName").setText(name);
        Proxy("AngehoerigenHinzufuegen/txtTelefonnummer").setText(number);
        Tap("AngehoerigenHinzufuegen/btnSpeichern");
    }
    std::vector<std::string> RowIds(const char* containerId) {
        const auto& model = *Proxy(containerId).childrenModel();
        std::vector<std::string> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.push_back(model.data(model.index(row), ChildrenModel::NodeIdRole).toString().toStdString());
        return ids;
    }

    // Declaration order is construction order: the store opens a file in the platform's data
    // directory, and view binds the platform to the store.
    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Settings settings;
    Platform view = platform.Bind(store);
    std::unique_ptr<Screen> screen;
    std::unique_ptr<WidgetBridge> bridge;
};

TEST_F(MainScreenBridgeTest, TypingBothFieldsEnablesSaveAndSavingAppendsOneRow) {
    auto& list = *Proxy("Main/transformAngehoerigeContent").childrenModel();
    ASSERT_EQ(list.rowCount(), 0);
    QSignalSpy inserted(&list, &ChildrenModel::rowsInserted);
    QSignalSpy removed(&list, &ChildrenModel::rowsRemoved);
    OpenAngehoerigenHinzufuegen();
    auto& save = Proxy("AngehoerigenHinzufuegen/btnSpeichern");
    EXPECT_FALSE(save.interactable());
    const PropertySignals saveSignals(save);

    Proxy("AngehoerigenHinzufuegen/txtName").setText("Mama");
    EXPECT_FALSE(save.interactable());
    // With one field still empty the button's state does not change, so no signal may fire, not
    // even a redundant one.
    EXPECT_EQ(saveSignals.Fired(), (std::map<std::string, int>{}));
    Proxy("AngehoerigenHinzufuegen/txtTelefonnummer").setText("0664 1234567");
    EXPECT_TRUE(save.interactable());
    EXPECT_EQ(saveSignals.Fired(), (std::map<std::string, int>{{"interactable", 1}}));
    EXPECT_EQ(Proxy("AngehoerigenHinzufuegen/txtSpeichern").color(), QColor(50, 50, 50, 255));

    Tap("AngehoerigenHinzufuegen/btnSpeichern");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(RowIds("Main/transformAngehoerigeContent"),
              std::vector<std::string>{"Main/transformAngehoerigeContent/Mama"});
    EXPECT_EQ(Proxy("Main/transformAngehoerigeContent/Mama/Text").text(), "Mama");
    EXPECT_FALSE(Proxy("Main/txtKeineAngehoerigen").active());
    EXPECT_EQ(Proxy("AngehoerigenHinzufuegen").state(), "Hidden");
    EXPECT_EQ(Proxy("AngehoerigenHinzufuegen/txtName").text(), "");
}

TEST_F(MainScreenBridgeTest, DeletingARelativeRemovesItsRowAndInvalidatesItsProxy) {
    AddRelative("Mama", "0664 1234567");
    AddRelative("Papa", "0676 7654321");
    auto& list = *Proxy("Main/transformAngehoerigeContent").childrenModel();
    ASSERT_EQ(list.rowCount(), 2);
    QSignalSpy inserted(&list, &ChildrenModel::rowsInserted);
    QSignalSpy removed(&list, &ChildrenModel::rowsRemoved);
    // QPointer turns null if the proxy object is deleted, which lets the checks below tell a proxy
    // that was only invalidated from one that is gone.
    const QPointer<NodeProxy> mama(&Proxy("Main/transformAngehoerigeContent/Mama"));

    Tap("Main/transformAngehoerigeContent/Mama");
    EXPECT_EQ(Proxy("AngehoerigerDetails/txtName").text(), "Mama");
    Tap("AngehoerigerDetails/btnLoeschen");

    ASSERT_EQ(removed.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last row: Mama was added first, so both
    // are 0.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(RowIds("Main/transformAngehoerigeContent"),
              std::vector<std::string>{"Main/transformAngehoerigeContent/Papa"});
    ASSERT_FALSE(mama.isNull());
    EXPECT_FALSE(mama->valid());
    EXPECT_FALSE(mama->click());
    EXPECT_EQ(bridge->node("Main/transformAngehoerigeContent/Mama"), nullptr);
}

} // namespace
