#pragma once
// Notes the editor plays: the note-on velocity of the virtual piano and the
// computer keyboard. The editor's MIDI channel is PlayedNotes::MidiChannel in
// midi/Channel.h.

namespace PlayedNotes {
// Note-on velocity; 100 at start-up.
extern int Velocity;

void Reset();
}
