#pragma once
// The editor's MIDI channel.

namespace Key_Piano_Module {
// 0-15 for channels 1-16: the channel of every channel message the editor sends.
extern int MIDI_CH;

void ResetChannel();
}
