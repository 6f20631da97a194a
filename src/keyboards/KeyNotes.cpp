/*
 * Turns typed keys into MIDI note-on and note-off messages on the editor's channel, and handles
 * the octave, velocity and silence keys. For each character code, notes records whether a note
 * sounds, and sounding keeps the note and channel its note-on used. The note-off therefore matches
 * even after an octave shift or a channel change. KeyPressed passes the text to PlayNoteON and
 * records in heldKeys which physical keyId started a note. KeyReleased finds the character code
 * through that keyId, because the release text may differ, and calls PlayNoteOff. ResetKeyNotes
 * clears all three without sending anything.
 */
#include "keyboards/KeyNotes.h"

#include <algorithm>
#include <vector>

#include "midi/Channel.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"

namespace Outlets {
Outlet<PlayedNotes::NotePopupView> NotePopup{"note pop-up"};
}

namespace PlayedNotes {
int octave = 36;
std::array<int, 257> notes{};

namespace {
constexpr int StartOctave = 36;
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int Controller = 0xB0;
constexpr int AllNotesOff = 123;

// What a held note key sounds, as its note-on sent it.
struct Sounding {
    int note = 0;
    int channel = 0;
};
// Indexed by character code like notes; only meaningful while notes holds 1 for that code.
std::array<Sounding, 257> sounding{};

// Physical keys whose press started a note, with that note key's character code.
struct HeldKey {
    int keyId;
    int code;
};
// Searched linearly by keyId at release; an entry is added only when its press turned a note on.
std::vector<HeldKey> heldKeys;

std::size_t Index(int code) { return static_cast<std::size_t>(code); }
bool ValidCode(int code) { return code >= 0 && code < static_cast<int>(notes.size()); }

// Low four bits only, so 0-15, added to the status byte: channel 3 gives note-on 0x93.
int Channel() { return MidiChannel & 0x0F; }

void ShowPopup(const std::string& text) { Outlets::NotePopup->ShowNotePopup(text); }
// octave 36 shows "Octave 1"; octave 0 shows "Octave -2".
void ShowOctave() { ShowPopup("Octave " + std::to_string(octave / 12 - 2)); }
void ShowVelocity() { ShowPopup("Note Velocity: " + std::to_string(Velocity)); }

// -1 for empty text, which matches no key; the unsigned char cast keeps any other result in 0-255,
// inside the 257-entry arrays.
int FirstByte(std::string_view key) { return key.empty() ? -1 : static_cast<unsigned char>(key.front()); }
}

// Linear search of the 12 note keys; upper-case letters do not match.
int SemitoneOf(int code) {
    for (const auto& key : NoteKeys)
        if (static_cast<unsigned char>(key.character) == code) return key.semitone;
    return -1;
}


void PlayNoteON(std::string_view key) {
    const int c = FirstByte(key);
    if (c == ' ') {
        Set_Silence();
        return;
    }
    const int semitone = SemitoneOf(c);
    // A note key already holding a note skips this branch and falls into the switch, where no note
    // letter has a case, so it does nothing. Example: 'z' at octave 36 plays note 36.
    if (semitone >= 0 && notes[Index(c)] == 0) {
        const int note = semitone + octave;
        // With octave 120, keys g and above give 126 + … ; 'b' gives 127 and plays, 'h' gives 128
        // and is dropped.
        if (note > 127) return;
        const int channel = Channel();
        MidiMessages::Send_CC(true, NoteOn + channel, note, Velocity);
        notes[Index(c)] = 1;
        sounding[Index(c)] = {note, channel};
        if (Outlets::Piano->PianoOpened()) Outlets::Piano->PianoNoteOn(note);
        return;
    }
    switch (c) {
    case 'o':
        // Steps of 12 within 0-120: from 108 the test passes and gives 120, at 120 nothing
        // changes; the pop-up shows either way.
        if (octave > 0) octave -= 12;
        ShowOctave();
        break;
    case 'p':
        if (octave < 115) octave += 12;
        ShowOctave();
        break;
    case 'u':
        // From the start value 100, steps of 5 reach 0 at the bottom and 125 at the top (120
        // passes the < 122 test).
        if (Velocity > 4) Velocity -= 5;
        ShowVelocity();
        break;
    case 'i':
        if (Velocity < 122) Velocity += 5;
        ShowVelocity();
        break;
    default: break;
    }
}

void PlayNoteOff(int code) {
    if (!ValidCode(code) || SemitoneOf(code) < 0 || notes[Index(code)] == 0) return;
    notes[Index(code)] = 0;
    // The note and channel stored at note-on, not the current octave and channel.
    const Sounding held = sounding[Index(code)];
    MidiMessages::Send_CC(true, NoteOff + held.channel, held.note, Velocity);
    if (Outlets::Piano->PianoOpened()) Outlets::Piano->PianoNoteOff(held.note);
}

void Set_Silence() {
    // Controller 123 on channels 0-15; notes and heldKeys stay set, so later releases still send
    // their note-offs.
    for (int channel = 0; channel < 16; ++channel) MidiMessages::Send_CC(true, Controller + channel, AllNotesOff, 0);
}

void KeyPressed(int keyId, std::string_view text, bool autoRepeat) {
    const int c = FirstByte(text);
    // Auto-repeat of a note key is ignored, but other keys act on every repeat.
    if (autoRepeat && SemitoneOf(c) >= 0) return;
    // Compared before and after PlayNoteON so that only a press that newly started a note is
    // recorded; ValidCode rejects the -1 of empty text.
    const bool wasHeld = ValidCode(c) && notes[Index(c)] != 0;
    PlayNoteON(text);
    if (!wasHeld && ValidCode(c) && notes[Index(c)] != 0) heldKeys.push_back({keyId, c});
}

void KeyReleased(int keyId, bool autoRepeat) {
    if (autoRepeat) return;
    // First entry with this keyId; a key that started no note is not found and releases nothing.
    const auto held = std::find_if(heldKeys.begin(), heldKeys.end(), [keyId](const HeldKey& k) { return k.keyId == keyId; });
    if (held == heldKeys.end()) return;
    const int code = held->code;
    // Erased before the note-off, using the code copied above.
    heldKeys.erase(held);
    PlayNoteOff(code);
}

void AllKeysReleased() {
    heldKeys.clear();
    // Every code is tried; PlayNoteOff skips the ones holding no note.
    for (int code = 0; code < static_cast<int>(notes.size()); ++code) PlayNoteOff(code);
}

// No note-offs are sent: held notes are forgotten, not released.
void ResetKeyNotes() {
    octave = StartOctave;
    notes.fill(0);
    sounding.fill({});
    heldKeys.clear();
}
}
