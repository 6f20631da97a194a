#pragma once
// The editor's MIDI channel and the piano's note velocity.

namespace Key_Piano_Module {
// 0-15 for channels 1-16: the channel of every channel message the editor sends.
extern int MIDI_CH;
// Note-on velocity of the virtual piano and the computer keyboard; 100 at start-up.
extern int MIDIVolume;

void Reset();
}
