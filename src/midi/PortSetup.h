#pragma once
// The port layer's life: start-up and shut-down, enumeration into display names,
// connecting the three chosen ports and finding them again by display name.
// It drives the port service wired to Outlets::Ports.

namespace PortSetup {
// Reads the MIDI settings and, when a port service is wired, sets the input handlers and creates the client; once it
// is open (at once, or later for a client opened ahead) asks for the virtual ports, enumerates, and reconnects the
// stored ports by display name.
void Open();
// Writes the MIDI settings, sends what is still queued (waiting for the pauses,
// MidiMessages::ShutDownFlush at most) and closes the ports; nothing is sent afterwards.
void Close();

// One enumeration into MidiMessages::MIDIPORT_OUT_NAME and MIDIPORT_IN_NAME.
void ListPorts();

// Connect the port the matching MidiMessages number selects in the last
// enumeration and remember its display name; a number outside it does nothing.
void ConnectOutput();
void ConnectInput();
void ConnectKeyboard();
// Disconnect; the number and the stored name stay.
void DisconnectOutput();
void DisconnectInput();
void DisconnectKeyboard();

void Reset();
}
