#pragma once
// The port layer's life: start-up and shut-down, enumeration into display names,
// connecting the three chosen ports and finding them again by display name.
// It drives the port service wired to Outlets::Ports.

namespace MIDI_OSX_Module {
// Reads the MIDI settings and, when a port service is wired, sets the input handlers and creates the client; once it
// is open (at once, or later for a client opened ahead) asks for the virtual ports, enumerates, and reconnects the
// stored ports by display name.
void Initialize_MIDI_OSX();
// Writes the MIDI settings, sends what is still queued (waiting for the pauses,
// MIDI_Module::ShutDownFlush at most) and closes the ports; nothing is sent afterwards.
void KillMIDI_OSX();

// One enumeration into MIDI_Module::MIDIPORT_OUT_NAME and MIDIPORT_IN_NAME.
void GetDeviceNamesOSX();

// Connect the port the matching MIDI_Module number selects in the last
// enumeration and remember its display name; a number outside it does nothing.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
// Disconnect; the number and the stored name stay.
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

void Reset();
}
