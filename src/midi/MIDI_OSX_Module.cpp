/*
 * Drives the port service in Outlets::Ports through one start-up and shut-down. Initialize reads
 * the settings, installs the two input handlers and asks for the client. connectStoredPorts, run
 * once the client is open, creates the virtual ports, enumerates, and maps the stored display
 * names back to row numbers before connecting. The row numbers index the MIDIPORT_IN_NAME and
 * MIDIPORT_OUT_NAME lists of the last enumeration, and three static input objects take what each
 * port reads.
 */
#include "midi/MIDI_OSX_Module.h"

#include "core/Asker.h"
#include "midi/MIDI_Input.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiOutlets.h"

namespace MIDI_OSX_Module {
namespace {
MIDIInPortInClass MIDIOSXPortIN;
MIDIInPortKbdClass MIDIOSXPortKbd;
MIDIInVirtual outportVIR;

bool inList(int number, const std::vector<std::string>& names) {
    return number >= 0 && static_cast<std::size_t>(number) < names.size();
}

// The last row carrying the name, -1 when none does.
int lastRowNamed(const std::string& name, const std::vector<std::string>& names) {
    // Duplicated display names resolve to the last one: for names A, B, A, the name A gives row 2.
    int row = -1;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) row = static_cast<int>(k);
    return row;
}

MidiPorts::PortService& service() { return Outlets::Ports.Get(); }

void activateSource(MidiPorts::Input input, int number, std::string& storedName) {
    using MIDI_Module::MIDIPORT_IN_NAME;
    if (!inList(number, MIDIPORT_IN_NAME)) return;
    // Disconnecting first leaves the input on one source, and the stored name changes only when
    // the number lay in the list.
    service().DisconnectSource(input);
    service().ConnectSource(input, number);
    storedName = MIDIPORT_IN_NAME[static_cast<std::size_t>(number)];
}

// Once the client is open: the virtual ports, the enumeration and the stored ports.
void connectStoredPorts(bool created) {
    using namespace MIDI_Module;
    MidiPorts::PortService& ports = service();
    // Even without a client, the virtual ports, the enumeration and the lookups still run.
    if (!created) Outlets::Messages->Notice("Couldn't create a MIDI Client...");
    ports.CreateVirtualSource();
    ports.CreateVirtualDestination([](const MidiPorts::PacketList& packets) { outportVIR.Event_Read(packets); });
    GetDeviceNamesOSX();
    // The enumeration must come first, as these lookups read the fresh lists.
    MIDI_IN_NUMBER = lastRowNamed(MIDI_IN_STRING, MIDIPORT_IN_NAME);
    MIDI_KBD_NUMBER = lastRowNamed(MIDI_KBD_STRING, MIDIPORT_IN_NAME);
    MIDI_OUT_NUMBER = lastRowNamed(MIDI_OUT_STRING, MIDIPORT_OUT_NAME);
    if (MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0) MIDI_KBD_OSX_ACTIVATE();
}
}

void Initialize_MIDI_OSX() {
    using namespace MIDI_Module;
    // Read first so the stored names are known when the client opens.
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

void KillMIDI_OSX() {
    // Written first, while the numbers and names still describe the connected ports.
    MIDI_Module::ReadWriteMIDI("W");
    // What is still queued goes out first, for a while at most.
    MIDI_Module::Output().Flush(MIDI_Module::ShutDownFlush);
    // Anything not sent within the flush is dropped, and with no port set nothing queued later
    // goes out.
    MIDI_Module::Output().Clear();
    MIDI_Module::Output().SetPort(nullptr);
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
    service().Close();
}

void GetDeviceNamesOSX() {
    MIDI_Module::MIDIPORT_OUT_NAME = service().Destinations();
    MIDI_Module::MIDIPORT_IN_NAME = service().Sources();
}

void MIDI_OUT_OSX_ACTIVATE() {
    using namespace MIDI_Module;
    if (!inList(MIDI_OUT_NUMBER, MIDIPORT_OUT_NAME)) return;
    service().DisconnectDestination();
    service().ConnectDestination(MIDI_OUT_NUMBER);
    MIDI_OUT_STRING = MIDIPORT_OUT_NAME[static_cast<std::size_t>(MIDI_OUT_NUMBER)];
}

void MIDI_IN_OSX_ACTIVATE() {
    activateSource(MidiPorts::Input::Instrument, MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE() {
    activateSource(MidiPorts::Input::Keyboard, MIDI_Module::MIDI_KBD_NUMBER, MIDI_Module::MIDI_KBD_STRING);
}

void MIDI_OUT_OSX_DEACTIVATE() { service().DisconnectDestination(); }

void MIDI_IN_OSX_DEACTIVATE() { service().DisconnectSource(MidiPorts::Input::Instrument); }

void MIDI_KBD_OSX_DEACTIVATE() { service().DisconnectSource(MidiPorts::Input::Keyboard); }

void Reset() {
    MIDIOSXPortIN = {};
    MIDIOSXPortKbd = {};
    outportVIR = {};
}
}
