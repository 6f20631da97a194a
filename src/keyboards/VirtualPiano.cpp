#include "keyboards/VirtualPiano.h"

#include "editor/CaptionModule.h"
#include "keyboards/Key_Piano_Module.h"
#include "midi/Channel.h"
#include "midi/MIDI_Module.h"

namespace VirtualPiano {
namespace {
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int Controller = 0xB0;
constexpr int PitchBend = 0xE0;
constexpr int ModulationWheel = 1;
constexpr int HighestNote = 127;

int Channel() { return Key_Piano_Module::MIDI_CH & 0x0F; }
}

std::string ChannelText() { return "Chn. " + std::to_string(Key_Piano_Module::MIDI_CH + 1); }
std::string VelocityText() { return "Vel." + std::to_string(Key_Piano_Module::MIDIVolume); }
std::string OctaveText(int transp) { return " Oct + " + std::to_string(transp / 12); }

void FirePiano(int note, int velocity) {
    if (note < 0 || note > HighestNote) return;
    MIDI_Module::Send_CC(true, NoteOn + Channel(), note, velocity);
}

std::optional<std::string> KeyOn(int key, int transp) {
    const int note = key + transp;
    if (note < 0 || note > HighestNote) return std::nullopt;
    FirePiano(note, Key_Piano_Module::MIDIVolume);
    return "Play Chn: " + std::to_string(Key_Piano_Module::MIDI_CH + 1) + " Key: " + CaptionModule::KeyListCol(note) +
           " Vel: " + std::to_string(Key_Piano_Module::MIDIVolume);
}

void KeyOff(int key, int transp) {
    const int note = key + transp;
    if (note < 0 || note > HighestNote) return;
    MIDI_Module::Send_CC(true, NoteOff + Channel(), note, 0);
}

std::string Modulation(int value) {
    MIDI_Module::Send_CC(true, Controller + Channel(), ModulationWheel, value);
    return "Modul: " + std::to_string(value);
}

std::string Pitch(int value) {
    MIDI_Module::Send_CC(true, PitchBend + Channel(), 0, value);
    return "Pitch: " + std::to_string(value);
}

void PitchReleased() { MIDI_Module::Send_CC(true, PitchBend + Channel(), 0, PitchCentre); }
}
