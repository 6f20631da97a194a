#pragma once
// A window's timer for its logic: a precise QTimer that runs the action on
// the event thread; it ends with its owner.
#include <QTimer>
#include <functional>

#include "commands/WindowTimer.h"

class QtWindowTimer : public WindowTimer {
public:
    explicit QtWindowTimer(std::function<void()> action);

    void SetPeriod(std::chrono::milliseconds period) override { timer_.setInterval(period); }
    void StartOnce() override;
    void StartRepeating() override;
    void Stop() override { timer_.stop(); }
    bool Running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
