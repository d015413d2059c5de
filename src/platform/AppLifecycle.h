/*
 * Interface through which the app quits or goes to the background.
 */
#pragma once

class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;

    virtual void Quit() = 0;
    virtual void MoveToBackground() = 0;
};
