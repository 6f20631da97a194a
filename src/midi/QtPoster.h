#pragma once
// Posts tasks to the thread of a Qt object (the editor's event thread), through
// Qt's queued invocation. The object must outlive the poster; tasks still
// queued when it is destroyed are dropped by Qt.
#include <QObject>

#include "midi/Poster.h"

class QtPoster : public Poster {
public:
    explicit QtPoster(QObject* context) : context_(context) {}
    void Post(std::function<void()> task) override;

private:
    QObject* context_;
};

// Gives the MIDI output queue its drain timer: single-shot Qt timers on the
// context's thread.
void DrainOutputWithQtTimers(QObject* context);
