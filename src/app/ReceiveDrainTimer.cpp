#include "app/ReceiveDrainTimer.h"

#include "commands/ReceiveDrain.h"

ReceiveDrainTimer::ReceiveDrainTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, [] { ReceiveDrain::PArMIDITimer_Action(); });
}

void ReceiveDrainTimer::Start() {
    if (!timer_.isActive()) timer_.start();
}
