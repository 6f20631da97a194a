#include "app/ReceiveDrainTimer.h"

#include "commands/ReceiveDrain.h"

ReceiveDrainTimer::ReceiveDrainTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // What is left waits for the next turn, behind the paint and input already queued.
        if (!ReceiveDrain::PArMIDITimer_Action()) timer_.start(0);
    });
}

void ReceiveDrainTimer::Start() {
    if (!timer_.isActive()) timer_.start(DelayMs);
}

void ReceiveDrainTimer::DrainNow() { ReceiveDrain::DrainAll(); }
