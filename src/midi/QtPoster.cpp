#include "midi/QtPoster.h"

#include <QMetaObject>

void QtPoster::Post(std::function<void()> task) {
    // Safe from any thread: the call is queued to the context's thread.
    QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}
