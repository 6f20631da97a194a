#pragma once
// The simulated instrument's MIDI in and out, on the loopback bus or on real
// ports through RtMidi. What arrives is handed to the instrument on the thread
// that runs the poster.
#include <memory>
#include <rtmidi/RtMidi.h>
#include <string>

#include "midi/LoopbackBus.h"
#include "zuziv_sim/Instrument.h"

namespace ZuzivSim {

// A destination "<model>:MIDI In" and a source "<model>:MIDI Out" on the bus.
class LoopbackPorts {
public:
    LoopbackPorts(Instrument& instrument, LoopbackBus& bus, const std::string& model, const std::string& device = "");
    ~LoopbackPorts();
    LoopbackPorts(const LoopbackPorts&) = delete;
    LoopbackPorts& operator=(const LoopbackPorts&) = delete;

    // Sends each outgoing message in packets of at most this many bytes, as a
    // USB MIDI interface does; 0 sends every message as one packet.
    void SetPacketSize(std::size_t bytes) { packetSize_ = bytes; }

    int Source() const { return source_; }
    int Destination() const { return destination_; }

private:
    LoopbackBus& bus_;
    int source_;
    int destination_;
    std::size_t packetSize_ = 0;
};

// Virtual ports "<name> in" and "<name> out" published through RtMidi.
class RtMidiPorts {
public:
    RtMidiPorts(Instrument& instrument, Poster& poster, RtMidi::Api api, const std::string& name);
    ~RtMidiPorts();
    RtMidiPorts(const RtMidiPorts&) = delete;
    RtMidiPorts& operator=(const RtMidiPorts&) = delete;

    struct Inbox;

private:
    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<RtMidiOut> out_;
};
}
