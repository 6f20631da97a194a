#pragma once
// The drain of received parameters and program changes, 10 ms after the first
// arrival; an arrival while it is pending leaves it pending, so a steady stream
// still drains. A drain that runs out of time goes on at the next turn of the
// event loop. It belongs to the application, not to a window.
#include <QObject>
#include <QTimer>

#include "midi/MidiOutlets.h"

class ReceiveDrainTimer : public QObject, public DrainTimer {
public:
    static constexpr int DelayMs = 10;
    explicit ReceiveDrainTimer(QObject* parent = nullptr);
    void Start() override;
    void DrainNow() override;
    bool Pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
};
