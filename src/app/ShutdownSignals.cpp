/*
 * Turns SIGTERM and SIGINT into a call of the quit function on the event thread. The constructor
 * makes a connected socket pair, sets both ends non-blocking and watches one end with a socket
 * notifier. It then installs onSignal, which writes one byte to the other end. When the pair
 * cannot be made, no handler is installed and the destructor does nothing.
 */
#include "app/ShutdownSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousInt {};

void onSignal(int) {
    const char byte = 1;
    // Nothing to do when the pipe is full: a quit is already waiting.
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}
}

ShutdownSignals::ShutdownSignals(std::function<void()> quit) : quit_(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) return;
    for (const int end : pipeEnds) ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // Reads until the non-blocking end is empty, so several signals that arrive before this
        // turn of the event loop give a single quit.
        while (::read(pipeEnds[1], &byte, 1) == 1) {
        }
        if (quit_) quit_();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

ShutdownSignals::~ShutdownSignals() {
    if (!notifier_) return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    notifier_.reset();
    for (int& end : pipeEnds) {
        ::close(end);
        end = -1;
    }
}
