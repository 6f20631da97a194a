#pragma once
// The one ordered queue every outgoing message passes through. Packets leave in
// the order they were queued; a packet may ask for a pause after it (the 50 ms
// after a System Exclusive piece that ends a message), and the packets behind it
// wait for the drain timer instead of blocking the caller.
// The clock and the timer are injected so tests can run the queue on fake time.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace MidiPorts {
class PortService;
}

class OutputQueue {
public:
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<std::uint8_t>;
    using Now = std::function<Clock::time_point()>;
    // Asks the event loop to call Drain() once, after the delay.
    using ArmTimer = std::function<void(std::chrono::milliseconds)>;
    // Waits on the calling thread (Flush only).
    using Sleep = std::function<void(std::chrono::milliseconds)>;

    OutputQueue();

    void SetPort(MidiPorts::PortService* port) { port_ = port; }
    void SetClock(Now now) { now_ = std::move(now); }
    void SetTimer(ArmTimer arm) { arm_ = std::move(arm); }
    void SetSleep(Sleep sleep) { sleep_ = std::move(sleep); }

    // Queues one packet and sends at once whatever is due. With echo the same
    // packet also goes to the virtual source.
    void Push(Bytes packet, bool echo, std::chrono::milliseconds pauseAfter = std::chrono::milliseconds(0));
    // Sends every packet whose time has come and arms the timer for the rest.
    void Drain();

    // Sends what is still queued, keeping the pauses by waiting on the calling
    // thread: for the shut-down, when no timer runs any more. Stops waiting once
    // the waits add up to the limit; what is left stays queued.
    void Flush(std::chrono::milliseconds limit);

    std::size_t Pending() const { return packets_.size(); }
    // Drops everything still waiting (at shut-down, and between tests).
    void Clear();

private:
    struct Packet {
        Bytes bytes;
        bool echo;
        std::chrono::milliseconds pauseAfter;
    };
    std::deque<Packet> packets_;
    MidiPorts::PortService* port_ = nullptr;
    Now now_;
    ArmTimer arm_;
    Sleep sleep_;
    Clock::time_point readyAt_{};
    Clock::time_point armedFor_{};
    bool draining_ = false;
};
