#pragma once
// The editor's MIDI channel.

namespace Key_Piano_Module {
// 0-15 for channels 1-16: the channel of every channel message the editor sends.
// Kept as read from the settings; channel bytes are built from ChannelBits().
extern int MIDI_CH;
// MIDI_CH masked to 0-15, the only channels a status byte can carry.
inline int ChannelBits() { return MIDI_CH & 0x0F; }

void ResetChannel();
}
