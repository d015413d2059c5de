#pragma once

#include "platform/Input.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>

// Touches and the back key as the front end reports them between frames, handed to the app one frame
// at a time. Only the first finger counts. Changes the app must see one by one wait for later frames:
// a tap that begins and ends before a frame is Began in one frame and Ended in the next, so the app
// always sees where a touch started. Moves before one frame come as one, at the latest position.
class QtInput : public Input {
public:
    std::vector<Touch> Touches() const override;
    bool BackKeyPressed() const override { return pendingBackPresses_ > 0; }

    // Positions in screen pixels.
    void TouchBegan(float x, float y);
    void TouchMoved(float x, float y);
    void TouchEnded(float x, float y);
    void TouchCanceled();
    void BackPressed();

    // Moves on to the next frame's input.
    void EndFrame();
    // Told whenever there is input for a frame still to come.
    void SetInputListener(std::function<void()> listener) { inputListener_ = std::move(listener); }

private:
    std::optional<Touch> CurrentTouch() const;
    // The touch as the latest report left it, reported or not.
    std::optional<Touch> LatestTouch() const;
    bool IsTouching() const;
    void Queue(Touch touch);
    void TellListener() const;

    // What the frame that ended last reported.
    std::optional<Touch> reported_;
    // Changes for this frame and later ones, oldest first.
    std::deque<Touch> pending_;
    int pendingBackPresses_ = 0;
    std::function<void()> inputListener_;
};
