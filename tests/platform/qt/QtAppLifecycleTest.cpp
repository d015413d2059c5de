/*
 * Checks that QtAppLifecycle flushes the key-value store when the app quits or leaves the
 * foreground. The strict mock store fails a test on an unexpected call, so a surplus Flush shows
 * up as well as a missing one. The tests need a QGuiApplication, since they run its event loop and
 * emit its state signal by hand.
 */
#include "platform/qt/QtAppLifecycle.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MockStore : public KeyValueStore {
public:
    MOCK_METHOD(bool, HasKey, (std::string_view), (override));
    MOCK_METHOD(std::string, GetString, (std::string_view, std::string_view), (override));
    MOCK_METHOD(int, GetInt, (std::string_view, int), (override));
    MOCK_METHOD(void, SetString, (std::string_view, std::string_view), (override));
    MOCK_METHOD(void, SetInt, (std::string_view, int), (override));
    MOCK_METHOD(void, DeleteKey, (std::string_view), (override));
    MOCK_METHOD(void, DeleteAll, (), (override));
    MOCK_METHOD(FlushResult, Flush, (), (override));
    MOCK_METHOD(std::string, MovedAsideAs, (), (const, override));
    // The extra parentheses keep the comma inside std::pair from splitting the macro's arguments.
    MOCK_METHOD((std::vector<std::pair<std::string, Value>>), Entries, (), (override));
};

class QtAppLifecycleTest : public testing::Test {
protected:
    testing::StrictMock<MockStore> store;
    QtAppLifecycle lifecycle{store};
};

} // namespace

TEST_F(QtAppLifecycleTest, QuitFlushesTheStoreAndEndsTheEventLoop) {
    EXPECT_CALL(store, Flush());
    // Queued to run inside exec, because ending an event loop that has not started has no effect.
    QTimer::singleShot(0, [this] { lifecycle.Quit(); });
    // Only there so a broken quit fails instead of hanging.
    QTimer stuck;
    stuck.callOnTimeout([] { QCoreApplication::exit(1); });
    stuck.start(10000);
    EXPECT_EQ(QGuiApplication::exec(), 0);
}

TEST_F(QtAppLifecycleTest, BackgroundFlushesTheStoreAndMinimisesTheWindowWhileThereIsOne) {
    // Once without a window, once with one and once after it is gone.
    EXPECT_CALL(store, Flush()).Times(3);
    lifecycle.MoveToBackground();

    auto window = std::make_unique<QWindow>();
    window->show();
    lifecycle.SetWindow(window.get());
    lifecycle.MoveToBackground();
    EXPECT_TRUE(window->windowStates().testFlag(Qt::WindowMinimized));

    // The lifecycle was given a raw pointer, so it must notice the window's destruction before the
    // next call.
    window.reset();
    lifecycle.MoveToBackground();
}

TEST_F(QtAppLifecycleTest, TheStoreIsFlushedWheneverTheAppLeavesTheForeground) {
    const struct {
        Qt::ApplicationState state;
        int flushes;
    } cases[] = {{Qt::ApplicationSuspended, 1},
                 {Qt::ApplicationHidden, 1},
                 {Qt::ApplicationInactive, 1},
                 {Qt::ApplicationActive, 0}};
    for (const auto& [state, flushes] : cases) {
        EXPECT_CALL(store, Flush()).Times(flushes);
        // What the platform plugin reports when the system changes the app's state.
        emit qGuiApp->applicationStateChanged(state);
        // Checks and clears the count for each row, so a flush in one state cannot make up for
        // another.
        testing::Mock::VerifyAndClearExpectations(&store);
    }
}

TEST(QtAppLifecycle, NoLongerFlushesOnceGone) {
    testing::StrictMock<MockStore> store;
    // Creates the object and destroys it at once; the strict mock then fails if a leftover
    // connection still flushes.
    std::make_unique<QtAppLifecycle>(store).reset();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
}
