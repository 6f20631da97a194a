/*
 * Reads MIDI from JACK on JACK's own thread. The constructor opens and activates a client whose
 * process callback walks the events of one registered input port. Each event's bytes are taken
 * through EventBytes, split into messages and handed to the inbox. Listen and OpenVirtual register
 * that port on first use and raise restart_ and listening_, and Stop lowers listening_.
 */
#include "midi/JackMidiInput.h"

#include <cstdint>
#include <iostream>

namespace {
// What the broken offset keeps of the true one: its low 24 bits.
constexpr std::uint32_t OffsetBits = 0x00FFFFFF;
}

JackMidiInput::JackMidiInput(const std::string& clientName, PacketInbox& inbox) : inbox_(inbox) {
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (!client_) {
        std::cerr << "MIDI: JACK server not running?\n";
        return;
    }
    jack_set_process_callback(client_, process, this);
    // A client that is open but not active never calls process, so it is closed here and client_
    // is left null, which Opened reports as false.
    if (jack_activate(client_) != 0) {
        std::cerr << "MIDI: JACK client " << clientName << " not activated\n";
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackMidiInput::~JackMidiInput() {
    // Returns once JACK's thread calls back no more.
    if (client_) jack_client_close(client_);
}

std::vector<std::string> JackMidiInput::SourceNames() {
    std::vector<std::string> names;
    if (!client_) return names;
    const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    if (!ports) return names;
    for (const char** name = ports; *name; ++name) names.emplace_back(*name);
    jack_free(ports);
    return names;
}

jack_port_t* JackMidiInput::port(const std::string& name) {
    if (!client_) return nullptr;
    // The name counts only on the first call; later calls return the port already registered,
    // whatever name they pass.
    if (!port_) port_ = jack_port_register(client_, name.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    return port_;
}

void JackMidiInput::Listen(unsigned row, const std::string& portName) {
    jack_port_t* own = port(portName);
    const std::vector<std::string> sources = SourceNames();
    if (!own || row >= sources.size()) return;
    // restart_ is raised before listening_, so the first process call that sees listening_ also
    // clears inSysex_.
    restart_ = true;
    listening_ = true;
    jack_connect(client_, sources[row].c_str(), jack_port_name(own));
}

void JackMidiInput::OpenVirtual(const std::string& name) {
    if (!port(name)) return;
    restart_ = true;
    listening_ = true;
}

void JackMidiInput::Stop() {
    listening_ = false;
    if (jack_port_t* own = port_) jack_port_disconnect(client_, own);
}

MidiStream::Block JackMidiInput::EventBytes(const jack_midi_event_t& event, const void* buffer,
                                            std::size_t bufferSize) {
    const auto* base = static_cast<const std::uint8_t*>(buffer);
    const auto start = reinterpret_cast<std::uintptr_t>(base);
    const auto at = reinterpret_cast<std::uintptr_t>(event.buffer);
    const std::size_t size = event.size;
    // Checked first so that bufferSize - size below cannot wrap.
    if (size > bufferSize) return {};
    if (at >= start && at - start <= bufferSize - size) return {base + (at - start), size};
    // The offset libjack kept, whether it added it signed or not.
    const auto offset = static_cast<std::uint32_t>(at - start);
    // Example: an event with first byte F0 in a 4096-byte buffer truly lies at 0xFFA, ending at
    // the last byte. Broken, the offset reads 0xF0000FFA; its low 24 bits give 0xFFA back, and
    // base[0xFFA] equals the top byte F0, so the event is accepted.
    const std::uint32_t mended = offset & OffsetBits;
    if (mended > bufferSize - size || base[mended] != offset >> 24) return {};
    return {base + mended, size};
}

int JackMidiInput::process(jack_nframes_t frames, void* self) {
    auto& input = *static_cast<JackMidiInput*>(self);
    jack_port_t* own = input.port_;
    if (!own || !input.listening_) return 0;
    // Clearing inSysex_ here keeps it on JACK's thread alone, so it needs no atomic.
    if (input.restart_.exchange(false)) input.inSysex_ = false;
    void* buffer = jack_port_get_buffer(own, frames);
    const std::size_t bufferSize = jack_port_type_get_buffer_size(input.client_, JACK_DEFAULT_MIDI_TYPE);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t k = 0; k < count; ++k) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, k) != 0) continue;
        input.inSysex_ = MidiStream::SplitMessages(
            EventBytes(event, buffer, bufferSize), input.inSysex_,
            [&input](MidiStream::Block message, bool) { input.inbox_.Deliver(message.data(), message.size()); });
    }
    return 0;
}
