#pragma once
// SIGTERM and SIGINT end the editor the way Quit does: the handler only writes
// a byte into a pipe (all a signal handler may safely do), and the event
// thread, woken by the pipe, runs the quit. The previous handlers come back
// when this object goes. One at a time: the handlers are the process's.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

class ShutdownSignals : public QObject {
public:
    explicit ShutdownSignals(std::function<void()> quit);
    ~ShutdownSignals() override;

private:
    std::function<void()> quit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
