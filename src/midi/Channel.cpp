#include "midi/Channel.h"

namespace Key_Piano_Module {
int MIDI_CH = 0;

void ResetChannel() { MIDI_CH = 0; }
}
