/*
 * Connects a simulated instrument to MIDI in one of two ways. On a loopback bus, the destination
 * callback feeds Receive directly, and the instrument's output goes out from the bus source, cut
 * into packets if a size is set. On RtMidi virtual ports, incoming bytes are copied on RtMidi's
 * thread and posted to the poster's thread through an Inbox.
 */
#include "zuziv_sim/SimPorts.h"

#include <algorithm>
#include <stdexcept>

namespace ZuzivSim {

LoopbackPorts::LoopbackPorts(Instrument& instrument, LoopbackBus& bus, const std::string& model,
                             const std::string& device)
    : bus_(bus),
      source_(bus.AddSource({model, "MIDI Out", device})),
      destination_(bus.AddDestination({model, "MIDI In", device}, [&instrument](const MidiPorts::Bytes& packet) {
          instrument.Receive(packet);
      })) {
    instrument.SetOutput([this](const Bytes& message) {
        // With a packet size of 3, a 10-byte message goes out as packets of 3, 3, 3 and 1 bytes.
        const std::size_t size = packetSize_ == 0 ? message.size() : packetSize_;
        for (std::size_t at = 0; at < message.size(); at += size) {
            const auto end = message.begin() + static_cast<std::ptrdiff_t>(std::min(message.size(), at + size));
            bus_.Emit(source_, Bytes(message.begin() + static_cast<std::ptrdiff_t>(at), end));
        }
    });
}

LoopbackPorts::~LoopbackPorts() {
    bus_.Remove(source_);
    bus_.Remove(destination_);
}

struct RtMidiPorts::Inbox {
    Poster* poster;
    Instrument* instrument;
    // A weak pointer to this inbox, so a posted message that runs after the ports are gone finds
    // it expired and is dropped.
    std::weak_ptr<Inbox> self;
};

namespace {
// RtMidi's JACK ports find out only when first used that no server runs, and
// opening a virtual port then crashes inside JACK: ask first.
void requireService(RtMidi& midi) {
    bool failed = false;
    midi.setErrorCallback(
        [](RtMidiError::Type type, const std::string&, void* flag) {
            if (type != RtMidiError::DEBUG_WARNING) *static_cast<bool*>(flag) = true;
        },
        &failed);
    // The first use of the port, which reports through the callback when no service is running.
    midi.getPortCount();
    midi.setErrorCallback(nullptr, nullptr);
    if (failed) throw std::runtime_error("the MIDI service is not available");
}

// On RtMidi's thread: copy the bytes and post them to the instrument's thread.
void onMessage(double, std::vector<unsigned char>* message, void* userData) {
    auto* inbox = static_cast<RtMidiPorts::Inbox*>(userData);
    if (!message || message->empty()) return;
    inbox->poster->Post([weak = inbox->self, packet = Bytes(message->begin(), message->end())] {
        if (const auto alive = weak.lock()) alive->instrument->Receive(packet);
    });
}
}

RtMidiPorts::RtMidiPorts(Instrument& instrument, Poster& poster, RtMidi::Api api, const std::string& name)
    : inbox_(std::make_shared<Inbox>()) {
    inbox_->poster = &poster;
    inbox_->instrument = &instrument;
    inbox_->self = inbox_;
    in_ = std::make_unique<RtMidiIn>(api, name + " in");
    // All three false, so sysex, timing and active sensing messages reach the callback.
    in_->ignoreTypes(false, false, false);
    requireService(*in_);
    in_->setCallback(onMessage, inbox_.get());
    in_->openVirtualPort(name + " in");
    out_ = std::make_unique<RtMidiOut>(api, name + " out");
    requireService(*out_);
    out_->openVirtualPort(name + " out");
    instrument.SetOutput([out = out_.get()](const Bytes& message) { out->sendMessage(message.data(), message.size()); });
}

RtMidiPorts::~RtMidiPorts() {
    in_.reset();  // no callback after this
    // The instrument outlives the ports, so its output must stop pointing at out_, which is about
    // to be destroyed.
    inbox_->instrument->SetOutput({});
}
}
