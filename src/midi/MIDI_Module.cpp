/*
 * Storage for the three port positions; Reset returns each to zero.
 */
#include "midi/MIDI_Module.h"

namespace MIDI_Module {
int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;

void Reset() {
    MIDI_IN_NUMBER = 0;
    MIDI_OUT_NUMBER = 0;
    MIDI_KBD_NUMBER = 0;
}
}
