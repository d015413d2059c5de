/*
 * Checks how QtInput spreads touches and back presses over frames. Each test reports changes, then
 * runs frames until the input's listener stays silent, and compares one report per frame:
 * consecutive moves merge, while a beginning, an end or a cancellation gets a frame of its own.
 */
#include "platform/qt/QtInput.h"

#include "platform/qt/FrameReport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reports of the frames that run until the input has nothing more to tell, and one after that.
std::vector<std::string> RunFramesUntilQuiet(QtInput& input) {
    // True at first so that one frame runs in any case; after that only a call of the listener
    // brings another. Twenty frames are the bound for an input that keeps on telling.
    bool told = true;
    input.SetInputListener([&told] { told = true; });
    std::vector<std::string> reports;
    for (int frame = 0; frame < 20 && told; ++frame) {
        told = false;
        reports.push_back(FrameReport(input));
        input.EndFrame();
    }
    reports.push_back(FrameReport(input));
    // The listener refers to the local `told`, so it must not outlive this function.
    input.SetInputListener(nullptr);
    return reports;
}

} // namespace

TEST(QtInput, ATouchHeldAcrossFramesMovesThenStaysThenEndsOnce) {
    QtInput input;
    input.TouchBegan(1, 2);
    EXPECT_EQ(RunFramesUntilQuiet(input), (std::vector<std::string>{"Began 1,2", "Stationary 1,2"}));
    input.TouchMoved(3, 4);
    input.TouchMoved(5, 6);
    EXPECT_EQ(RunFramesUntilQuiet(input), (std::vector<std::string>{"Moved 5,6", "Stationary 5,6"}));
    input.TouchEnded(7, 8);
    EXPECT_EQ(RunFramesUntilQuiet(input), (std::vector<std::string>{"Ended 7,8", ""}));
}

TEST(QtInput, ChangesBeforeOneFrameComeOneAFrameInTheirOrder) {
    QtInput input;
    input.TouchBegan(1, 2);
    input.TouchMoved(3, 4);
    input.TouchEnded(5, 6);
    input.TouchBegan(7, 8);
    input.TouchEnded(7, 8);
    input.BackPressed();
    input.BackPressed();
    // Back presses do not merge: the second waits for the next frame and comes with the move.
    EXPECT_EQ(RunFramesUntilQuiet(input),
              (std::vector<std::string>{"Began 1,2 back", "Moved 3,4 back", "Ended 5,6", "Began 7,8",
                                        "Ended 7,8", ""}));
}

TEST(QtInput, OnlyTheFirstFingerCountsAndReportsWithoutATouchAreIgnored) {
    QtInput input;
    input.TouchMoved(1, 1);
    input.TouchEnded(1, 1);
    input.TouchCanceled();
    EXPECT_EQ(RunFramesUntilQuiet(input), (std::vector<std::string>{"", ""}));

    input.TouchBegan(1, 2);
    input.TouchBegan(9, 9);
    input.TouchMoved(3, 4);
    input.TouchCanceled();
    input.TouchEnded(5, 6);
    EXPECT_EQ(RunFramesUntilQuiet(input),
              (std::vector<std::string>{"Began 1,2", "Moved 3,4", "Canceled 3,4", ""}));
}
