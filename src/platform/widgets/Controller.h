#pragma once

// A controller of the screen. The screen calls attach on every controller once it is built, then
// activate on every controller, then tick on every controller each frame, and afterFirstFrame on every
// controller once the first frame is on the screen; all on the UI thread.
class Controller {
public:
    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    virtual void attach() {}
    virtual void activate() {}
    virtual void tick() {}
    // Makes what the first frame does not show, so the first frame does not wait for it.
    virtual void afterFirstFrame() {}
};
