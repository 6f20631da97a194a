#include "midi/QtWindowTimer.h"

QtWindowTimer::QtWindowTimer(std::function<void()> action) {
    // The transfer pace is counted in milliseconds; a coarse timer would stretch it.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(action));
}

void QtWindowTimer::StartOnce() {
    timer_.setSingleShot(true);
    timer_.start();
}

void QtWindowTimer::StartRepeating() {
    timer_.setSingleShot(false);
    timer_.start();
}
