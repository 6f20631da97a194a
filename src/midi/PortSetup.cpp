#include "midi/PortSetup.h"

#include "core/Asker.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"

namespace PortSetup {
namespace {
InstrumentInput MIDIOSXPortIN;
KeyboardInput MIDIOSXPortKbd;
VirtualInput outportVIR;

bool inList(int number, const std::vector<std::string>& names) {
    return number >= 0 && static_cast<std::size_t>(number) < names.size();
}

// The last row carrying the name, -1 when none does.
int lastRowNamed(const std::string& name, const std::vector<std::string>& names) {
    int row = -1;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) row = static_cast<int>(k);
    return row;
}

MidiPorts::PortService& service() { return Outlets::Ports.Get(); }

void activateSource(MidiPorts::Input input, int number, std::string& storedName) {
    using MidiMessages::MIDIPORT_IN_NAME;
    if (!inList(number, MIDIPORT_IN_NAME)) return;
    service().DisconnectSource(input);
    service().ConnectSource(input, number);
    storedName = MIDIPORT_IN_NAME[static_cast<std::size_t>(number)];
}

// Once the client is open: the virtual ports, the enumeration and the stored ports.
void connectStoredPorts(bool created) {
    using namespace MidiMessages;
    MidiPorts::PortService& ports = service();
    if (!created) Outlets::Messages->Notice("Couldn't create a MIDI Client...");
    ports.CreateVirtualSource();
    ports.CreateVirtualDestination([](const MidiPorts::PacketList& packets) { outportVIR.Event_Read(packets); });
    ListPorts();
    MIDI_IN_NUMBER = lastRowNamed(MIDI_IN_STRING, MIDIPORT_IN_NAME);
    MIDI_KBD_NUMBER = lastRowNamed(MIDI_KBD_STRING, MIDIPORT_IN_NAME);
    MIDI_OUT_NUMBER = lastRowNamed(MIDI_OUT_STRING, MIDIPORT_OUT_NAME);
    if (MIDI_OUT_NUMBER >= 0) ConnectOutput();
    if (MIDI_IN_NUMBER >= 0) ConnectInput();
    if (MIDI_KBD_NUMBER >= 0) ConnectKeyboard();
}
}

void Open() {
    using namespace MidiMessages;
    ReadWriteMIDI("R");
    // Without a MIDI service there is nothing to open (tests of other layers).
    if (!Outlets::Ports.IsSet()) return;
    MidiPorts::PortService& ports = service();
    MIDIOSXPortIN = {};
    MIDIOSXPortKbd = {};
    outportVIR = {};
    ports.SetReadHandler(MidiPorts::Input::Instrument,
                         [](const MidiPorts::PacketList& packets) { MIDIOSXPortIN.Event_Read(packets); });
    ports.SetReadHandler(MidiPorts::Input::Keyboard,
                         [](const MidiPorts::PacketList& packets) { MIDIOSXPortKbd.Event_Read(packets); });
    // Ports are found by display name only; the stored numbers play no part.
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
    // A packet sent before the client is open waits for it and its ports.
    Output().SetPort(&ports);
    ports.CreateClientThen(connectStoredPorts);
}

void Close() {
    MidiMessages::ReadWriteMIDI("W");
    // What is still queued goes out first, for a while at most.
    MidiMessages::Output().Flush(MidiMessages::ShutDownFlush);
    MidiMessages::Output().Clear();
    MidiMessages::Output().SetPort(nullptr);
    DisconnectOutput();
    DisconnectInput();
    DisconnectKeyboard();
    service().Close();
}

void ListPorts() {
    MidiMessages::MIDIPORT_OUT_NAME = service().Destinations();
    MidiMessages::MIDIPORT_IN_NAME = service().Sources();
}

void ConnectOutput() {
    using namespace MidiMessages;
    if (!inList(MIDI_OUT_NUMBER, MIDIPORT_OUT_NAME)) return;
    service().DisconnectDestination();
    service().ConnectDestination(MIDI_OUT_NUMBER);
    MIDI_OUT_STRING = MIDIPORT_OUT_NAME[static_cast<std::size_t>(MIDI_OUT_NUMBER)];
}

void ConnectInput() {
    activateSource(MidiPorts::Input::Instrument, MidiMessages::MIDI_IN_NUMBER, MidiMessages::MIDI_IN_STRING);
}

void ConnectKeyboard() {
    activateSource(MidiPorts::Input::Keyboard, MidiMessages::MIDI_KBD_NUMBER, MidiMessages::MIDI_KBD_STRING);
}

void DisconnectOutput() { service().DisconnectDestination(); }

void DisconnectInput() { service().DisconnectSource(MidiPorts::Input::Instrument); }

void DisconnectKeyboard() { service().DisconnectSource(MidiPorts::Input::Keyboard); }

void Reset() {
    MIDIOSXPortIN = {};
    MIDIOSXPortKbd = {};
    outportVIR = {};
}
}
