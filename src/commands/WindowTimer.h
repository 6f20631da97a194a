#pragma once
// A timer of a window, driven by the window's logic: the windows give a Qt
// timer, tests a recorded one. Each start fires once or repeats, as asked.
#include <chrono>

class WindowTimer {
public:
    virtual ~WindowTimer() = default;
    // A running timer is restarted with the new period.
    virtual void SetPeriod(std::chrono::milliseconds period) = 0;
    virtual void StartOnce() = 0;
    virtual void StartRepeating() = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};
