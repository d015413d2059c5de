/*
 * Checks that input or an explicit request makes QtFrameDriver run frames, and that QtFrameClock's
 * time changes only when a frame begins. Each frame's callback adds a report of the input to
 * `frames`; a test changes the input, lets the ready events run, then compares the reports.
 */
#include "platform/qt/QtFrameDriver.h"

#include "platform/qt/FrameReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Handles every event that is ready, including zero-delay timers, without waiting for later ones.
void HandleReadyEvents() {
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
}

class QtFrameDriverTest : public testing::Test {
protected:
    QtFrameClock clock;
    QtInput input;
    std::vector<std::string> frames;
    // Declared last so that it is destroyed first: its callback reads `input` and writes to
    // `frames`.
    std::unique_ptr<QtFrameDriver> driver =
        std::make_unique<QtFrameDriver>(clock, input, [this] { frames.push_back(FrameReport(input)); });
};

} // namespace

TEST_F(QtFrameDriverTest, FramesRunOnlyForInputAndABurstOfInputSharesThem) {
    HandleReadyEvents();
    EXPECT_TRUE(frames.empty());

    input.TouchBegan(1, 2);
    input.TouchMoved(3, 4);
    input.TouchMoved(5, 6);
    input.BackPressed();
    HandleReadyEvents();
    // Four calls make two frames: the back press joins the touch's beginning, and of the two moves
    // only the last position, 5,6, is told.
    EXPECT_EQ(frames, (std::vector<std::string>{"Began 1,2 back", "Moved 5,6"}));

    // Held still: nothing to handle.
    HandleReadyEvents();
    EXPECT_EQ(frames.size(), 2u);

    input.TouchEnded(7, 8);
    HandleReadyEvents();
    EXPECT_EQ(frames, (std::vector<std::string>{"Began 1,2 back", "Moved 5,6", "Ended 7,8"}));

    driver->RequestFrame();
    driver->RequestFrame();
    HandleReadyEvents();
    EXPECT_EQ(frames.size(), 4u);
}

TEST_F(QtFrameDriverTest, ARequestedFrameOfADestroyedDriverNeverRuns) {
    input.BackPressed();
    driver.reset();
    // The input outlives the driver, so a press now must not reach it either.
    input.BackPressed();
    HandleReadyEvents();
    EXPECT_TRUE(frames.empty());
}

TEST(QtFrameClock, TheTimeStaysPutWithinAFrameAndGrowsFromFrameToFrame) {
    QtFrameClock clock;
    clock.BeginFrame();
    const double frameStart = clock.FrameTime();
    QElapsedTimer later;
    later.start();
    // Lets at least a microsecond pass, so a clock that read the time anew would give itself away.
    while (later.nsecsElapsed() < 1000) {
    }
    EXPECT_EQ(clock.FrameTime(), frameStart);
    clock.BeginFrame();
    EXPECT_GT(clock.FrameTime(), frameStart);
}
