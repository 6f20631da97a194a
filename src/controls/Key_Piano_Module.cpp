/*
 * Holds those two settings; Reset restores channel 0 and velocity 100.
 */
#include "controls/Key_Piano_Module.h"

namespace Key_Piano_Module {
int MIDI_CH = 0;
int MIDIVolume = 100;

void Reset() {
    MIDI_CH = 0;
    MIDIVolume = 100;
}
}
