#pragma once
// A JACK MIDI input of our own, on libjack, in place of RtMidi's. JACK 1's
// libjack keeps an event of more than four bytes (several messages packed into
// one event, a System Exclusive piece) at an offset into the port's buffer;
// when such an event fills the buffer to its last byte, the sender's libjack
// writes the event's first byte over the top byte of that offset. Every reader
// that takes libjack's word for where the event lies, RtMidi's JACK input
// among them, then reads far outside the buffer and brings its process down.
// This input reads an event only inside the buffer, mends an offset broken
// that way, splits each event into its messages and hands each one, copied, to
// its inbox.
#include <atomic>
#include <cstddef>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <string>

#include "midi/MidiInputPort.h"
#include "midi/MidiStream.h"
#include "midi/PacketInbox.h"

class JackMidiInput : public MidiInputPort {
public:
    // Opens a JACK client of that name; Opened() is false without a server.
    JackMidiInput(const std::string& clientName, PacketInbox& inbox);
    ~JackMidiInput() override;
    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    bool Opened() const { return client_ != nullptr; }
    std::vector<std::string> SourceNames() override;
    void Listen(unsigned row, const std::string& portName) override;
    void OpenVirtual(const std::string& name) override;
    void Stop() override;

    // The bytes of an event of a port buffer of bufferSize bytes: where libjack
    // says they are when that lies inside the buffer; where they are when the
    // offset was broken as above; otherwise none.
    static MidiStream::Block EventBytes(const jack_midi_event_t& event, const void* buffer, std::size_t bufferSize);

private:
    // On JACK's thread.
    static int process(jack_nframes_t frames, void* self);
    // Registers the port the first time; it stays until the client closes.
    jack_port_t* port(const std::string& name);

    PacketInbox& inbox_;
    jack_client_t* client_ = nullptr;
    std::atomic<jack_port_t*> port_{nullptr};
    std::atomic<bool> listening_{false};
    // A new listening starts outside System Exclusive.
    std::atomic<bool> restart_{false};
    bool inSysex_ = false;  // JACK's thread only
};
