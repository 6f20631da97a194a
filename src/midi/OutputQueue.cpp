/*
 * Push appends a packet and drains. Drain sends from the front until a pause deadline lies ahead,
 * then arms the timer, whose call to Drain goes on from there. Flush sleeps instead of relying on
 * the timer.
 */
#include "midi/OutputQueue.h"

#include <algorithm>
#include <thread>

#include "midi/PortService.h"

OutputQueue::OutputQueue()
    : now_([] { return Clock::now(); }), sleep_([](std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }) {}

void OutputQueue::Push(Bytes packet, bool echo, std::chrono::milliseconds pauseAfter) {
    packets_.push_back({std::move(packet), echo, pauseAfter});
    Drain();
}

void OutputQueue::Drain() {
    if (draining_) return;  // a port that calls back while sending must not reorder the queue
    draining_ = true;
    while (!packets_.empty()) {
        const auto now = now_();
        if (now < readyAt_) {
            // A 50 ms pause set at t and drained again at t+0.4 ms arms 50 ms; later drains before
            // that deadline arm nothing more.
            if (arm_ && armedFor_ != readyAt_) {  // one timer for each pause
                armedFor_ = readyAt_;
                // Round up so the timer never fires before the pause is over.
                arm_(std::chrono::ceil<std::chrono::milliseconds>(readyAt_ - now));
            }
            break;
        }
        // Taken off before sending, so a Push made from inside Send stays queued behind it and
        // this loop sends it.
        const Packet packet = std::move(packets_.front());
        packets_.pop_front();
        if (port_) {
            port_->Send(packet.bytes);
            if (packet.echo) port_->SendVirtual(packet.bytes);
        }
        // The pause counts from this drain's start time.
        if (packet.pauseAfter.count() > 0) readyAt_ = now + packet.pauseAfter;
    }
    draining_ = false;
}

void OutputQueue::Flush(std::chrono::milliseconds limit) {
    using std::chrono::milliseconds;
    Drain();
    while (!packets_.empty() && limit.count() > 0) {
        const milliseconds due = std::chrono::ceil<milliseconds>(readyAt_ - now_());
        // At least 1 ms, so each turn uses up part of the limit and the loop ends.
        const milliseconds wait = std::min(limit, std::max(due, milliseconds(1)));
        if (sleep_) sleep_(wait);
        limit -= wait;
        Drain();
    }
}

void OutputQueue::Clear() {
    packets_.clear();
    readyAt_ = {};
    armedFor_ = {};
}
