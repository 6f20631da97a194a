/*
 * Holds the editor's MIDI channel; it starts at 0, which is channel 1.
 */
#include "midi/Channel.h"

namespace PlayedNotes {
int MidiChannel = 0;

void ResetChannel() { MidiChannel = 0; }
}
