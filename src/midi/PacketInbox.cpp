/*
 * Deliver copies the bytes under the lock and posts a hand-over only when none is pending.
 * handOver takes the whole batch, runs the receiver without the lock, and posts again if more
 * arrived meanwhile.
 */
#include "midi/PacketInbox.h"

void PacketInbox::Deliver(const std::uint8_t* bytes, std::size_t size) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        waiting_.emplace_back(bytes, bytes + size);
        if (posted_) return;
        posted_ = true;
    }
    post();
}

void PacketInbox::post() {
    poster_.Post([weak = weak_from_this()] {
        if (const auto inbox = weak.lock()) inbox->handOver();
    });
}

void PacketInbox::handOver() {
    MidiPorts::PacketList batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(waiting_);
    }
    // A copy: the receiver may close the inbox while it runs.
    if (const MidiPorts::ReadHandler receiver = receiver_; receiver && !batch.empty()) receiver(batch);
    {
        std::lock_guard lock(mutex_);
        // posted_ stays true until here, so no second hand-over is posted while the receiver runs.
        if (closed_ || waiting_.empty()) {
            posted_ = false;
            return;
        }
    }
    post();
}

void PacketInbox::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    waiting_.clear();
    receiver_ = nullptr;
}
