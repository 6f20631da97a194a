#pragma once
// Notes the editor plays: the note-on velocity of the virtual piano and the
// computer keyboard. The editor's MIDI channel is Key_Piano_Module::MIDI_CH in
// midi/Channel.h.

namespace Key_Piano_Module {
// Note-on velocity; 100 at start-up.
extern int MIDIVolume;

void Reset();
}
