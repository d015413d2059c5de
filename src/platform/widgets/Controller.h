#pragma once

// A controller of the screen. The screen calls attach on every controller once it is built, then
// activate on every controller, then tick on every controller each frame; all on the UI thread.
class Controller {
public:
    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    virtual void attach() {}
    virtual void activate() {}
    virtual void tick() {}
};
