#pragma once
// What the virtual piano window plays and writes: note on and off for its keys,
// the modulation wheel (controller 1) and the pitch wheel (its value is the high
// 7 bits of the bend, 64 the centre), on the editor's channel and echoed on the
// virtual output port; and the texts of its boxes and status line. Key numbers
// count from the keyboard's lowest key; transp is the semitones added to them.
#include <optional>
#include <string>

namespace VirtualPiano {
inline constexpr int StartTransp = 36;
inline constexpr int PitchCentre = 64;

// "Chn. 1" .. "Chn. 16"
std::string ChannelText();
// "Vel.100"
std::string VelocityText();
// " Oct + 3" for transp 36
std::string OctaveText(int transp);

// Note on with the velocity; a note above 127 sends nothing.
void FirePiano(int note, int velocity);
// A key pressed: its note on at the editor's velocity, and the status line to
// write; nothing when the note would lie above 127.
std::optional<std::string> KeyOn(int key, int transp);
// A key released: its note off with velocity 0; nothing above 127.
void KeyOff(int key, int transp);
// The wheels moved: the message, and the status line to write.
std::string Modulation(int value);
std::string Pitch(int value);
// The pitch wheel let go: back to the centre.
void PitchReleased();
}
