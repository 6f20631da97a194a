#include "midi/QtPoster.h"

#include <QMetaObject>
#include <QTimer>

#include "midi/MidiMessages.h"

void QtPoster::Post(std::function<void()> task) {
    // Safe from any thread: the call is queued to the context's thread.
    QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

void DrainOutputWithQtTimers(QObject* context) {
    MidiMessages::Output().SetTimer([context](std::chrono::milliseconds delay) {
        QTimer::singleShot(delay, context, [] { MidiMessages::Output().Drain(); });
    });
}
