#pragma once
// The hop from a MIDI service's own thread to the event thread, a batch at a
// time: a packet that arrives while a hand-over is already posted joins it, so a
// flood costs one posted task per turn of the event loop, not one per message.
#include <cstdint>
#include <memory>
#include <mutex>

#include "midi/PortService.h"
#include "midi/Poster.h"

class PacketInbox : public std::enable_shared_from_this<PacketInbox> {
public:
    // Tasks still posted when the inbox is gone find it expired and do nothing.
    static std::shared_ptr<PacketInbox> Make(Poster& poster) {
        return std::shared_ptr<PacketInbox>(new PacketInbox(poster));
    }

    // Event thread: where the batches go from now on; none drops them.
    void SetReceiver(MidiPorts::ReadHandler receiver) { receiver_ = std::move(receiver); }
    // Event thread: drops what waits and everything that still comes.
    void Close();

    // Any thread: a copy of the bytes joins the next batch.
    void Deliver(const std::uint8_t* bytes, std::size_t size);
    void Deliver(const MidiPorts::Bytes& packet) { Deliver(packet.data(), packet.size()); }

private:
    explicit PacketInbox(Poster& poster) : poster_(poster) {}
    void post();
    // On the event thread: everything that waits goes to the receiver as one
    // batch in arrival order; what comes meanwhile waits for the next turn, so
    // painting and input go on under a flood. While a receiver runs a nested
    // event loop (a modal notice) no other batch of this inbox is handed over,
    // so the order stays the arrival order.
    void handOver();

    Poster& poster_;
    MidiPorts::ReadHandler receiver_;
    std::mutex mutex_;
    MidiPorts::PacketList waiting_;
    bool posted_ = false;
    bool closed_ = false;
};
