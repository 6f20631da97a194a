#pragma once
// The editor's MIDI channel.

namespace PlayedNotes {
// 0-15 for channels 1-16: the channel of every channel message the editor sends.
// Kept as read from the settings; channel bytes are built from ChannelBits().
extern int MidiChannel;
// MidiChannel masked to 0-15, the only channels a status byte can carry.
inline int ChannelBits() { return MidiChannel & 0x0F; }

void ResetChannel();
}
