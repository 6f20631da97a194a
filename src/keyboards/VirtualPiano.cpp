/*
 * Builds MIDI status bytes from a message type plus the editor's channel and sends them through
 * MidiMessages. It returns the status texts the window shows. A note outside 0-127 is never sent.
 */
#include "keyboards/VirtualPiano.h"

#include "editor/ValueCaptions.h"
#include "keyboards/NoteVelocity.h"
#include "midi/Channel.h"
#include "midi/MidiMessages.h"

namespace VirtualPiano {
namespace {
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int Controller = 0xB0;
constexpr int PitchBend = 0xE0;
constexpr int ModulationWheel = 1;
constexpr int HighestNote = 127;

// Only the low four bits of the channel go into the status byte; channel 2 gives note on 0x92.
int Channel() { return PlayedNotes::MidiChannel & 0x0F; }
}

std::string ChannelText() { return "Chn. " + std::to_string(PlayedNotes::MidiChannel + 1); }
std::string VelocityText() { return "Vel." + std::to_string(PlayedNotes::Velocity); }
// Example: transp 36 gives " Oct + 3".
std::string OctaveText(int transp) { return " Oct + " + std::to_string(transp / 12); }

void FirePiano(int note, int velocity) {
    if (note < 0 || note > HighestNote) return;
    MidiMessages::Send_CC(true, NoteOn + Channel(), note, velocity);
}

std::optional<std::string> KeyOn(int key, int transp) {
    // Example: key 24 with transp 36 plays note 60. Key 100 with transp 36 gives 136, so nothing
    // is sent.
    const int note = key + transp;
    if (note < 0 || note > HighestNote) return std::nullopt;
    FirePiano(note, PlayedNotes::Velocity);
    return "Play Chn: " + std::to_string(PlayedNotes::MidiChannel + 1) + " Key: " + ValueCaptions::KeyListCol(note) +
           " Vel: " + std::to_string(PlayedNotes::Velocity);
}

void KeyOff(int key, int transp) {
    const int note = key + transp;
    if (note < 0 || note > HighestNote) return;
    MidiMessages::Send_CC(true, NoteOff + Channel(), note, 0);
}

std::string Modulation(int value) {
    MidiMessages::Send_CC(true, Controller + Channel(), ModulationWheel, value);
    return "Modul: " + std::to_string(value);
}

std::string Pitch(int value) {
    // The bend's first data byte is always 0, and value goes in the second.
    MidiMessages::Send_CC(true, PitchBend + Channel(), 0, value);
    return "Pitch: " + std::to_string(value);
}

void PitchReleased() { MidiMessages::Send_CC(true, PitchBend + Channel(), 0, PitchCentre); }
}
