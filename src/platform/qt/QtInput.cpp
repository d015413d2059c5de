/*
 * Turns touch and back key reports into at most one change of each per frame. Reports are queued
 * and the listener is told; reading the current input changes nothing until EndFrame moves on. New
 * reports are checked against the newest queued touch, not the one the app sees now.
 */
#include "platform/qt/QtInput.h"

namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

std::vector<Touch> QtInput::Touches() const {
    const auto touch = CurrentTouch();
    if (!touch)
        return {};
    return {*touch};
}

std::optional<Touch> QtInput::CurrentTouch() const {
    if (!pending_.empty())
        return pending_.front();
    if (!reported_ || IsOver(reported_->phase))
        return std::nullopt;
    // A finger that rests after Began at (10, 20) shows as Stationary at (10, 20) in the next
    // frame.
    return Touch{TouchPhase::Stationary, reported_->x, reported_->y};
}

std::optional<Touch> QtInput::LatestTouch() const {
    return pending_.empty() ? reported_ : pending_.back();
}

bool QtInput::IsTouching() const {
    const auto latest = LatestTouch();
    return latest && !IsOver(latest->phase);
}

void QtInput::TouchBegan(float x, float y) {
    if (!IsTouching())
        Queue({TouchPhase::Began, x, y});
}

void QtInput::TouchMoved(float x, float y) {
    if (!IsTouching())
        return;
    // Only a Moved at the very back is overwritten, so a move never slips ahead of a queued Began
    // or Ended.
    if (!pending_.empty() && pending_.back().phase == TouchPhase::Moved) {
        pending_.back().x = x;
        pending_.back().y = y;
        return;
    }
    Queue({TouchPhase::Moved, x, y});
}

void QtInput::TouchEnded(float x, float y) {
    if (IsTouching())
        Queue({TouchPhase::Ended, x, y});
}

void QtInput::TouchCanceled() {
    if (!IsTouching())
        return;
    const Touch latest = *LatestTouch();
    Queue({TouchPhase::Canceled, latest.x, latest.y});
}

void QtInput::BackPressed() {
    ++pendingBackPresses_;
    TellListener();
}

void QtInput::EndFrame() {
    // Must come before the pop, since CurrentTouch reads the front that is about to go.
    reported_ = CurrentTouch();
    if (!pending_.empty())
        pending_.pop_front();
    if (pendingBackPresses_ > 0)
        --pendingBackPresses_;
    if (!pending_.empty() || pendingBackPresses_ > 0)
        TellListener();
}

void QtInput::Queue(Touch touch) {
    pending_.push_back(touch);
    TellListener();
}

void QtInput::TellListener() const {
    if (inputListener_)
        inputListener_();
}
