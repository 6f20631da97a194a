#pragma once
// MIDI port choices kept in the main settings file.

namespace MIDI_Module {
// List positions of the instrument's input and output ports and of the
// controller keyboard's input port; -1 for none.
extern int MIDI_IN_NUMBER;
extern int MIDI_OUT_NUMBER;
extern int MIDI_KBD_NUMBER;

void Reset();
}
