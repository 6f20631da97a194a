#pragma once
// The computer keyboard as a one-octave piano: z s x d c v g b h n j m play the
// notes from the octave's C up, space silences the instrument, o and p shift the
// octave, u and i change the velocity. The windows pass their key events here;
// a note sounds from the press of its key to the release.
#include <array>
#include <string>
#include <string_view>

#include "core/Outlet.h"
#include "keyboards/NoteVelocity.h"

namespace PlayedNotes {
// Semitone offset of the played octave: a multiple of 12 in 0-120, 36 at start-up.
extern int octave;
// Per character code of a note key: 1 while its key holds a sounding note.
extern std::array<int, 257> notes;

struct NoteKey {
    char character;
    int semitone;
};
// The note keys, lower case only, from C up.
inline constexpr std::array<NoteKey, 12> NoteKeys = {{{'z', 0}, {'s', 1}, {'x', 2}, {'d', 3},
                                                      {'c', 4}, {'v', 5}, {'g', 6}, {'b', 7},
                                                      {'h', 8}, {'n', 9}, {'j', 10}, {'m', 11}}};
// Semitone of the note key with this character code; -1 for any other code.
int SemitoneOf(int code);

// The one-second note pop-up. The notes played light the virtual piano through
// Outlets::Piano (midi/MidiOutlets.h).
class NotePopupView {
public:
    virtual ~NotePopupView() = default;
    virtual void ShowNotePopup(const std::string& /*text*/) {}
};

// One typed key, by the first byte of its text. A note key that holds no note
// yet sends its note-on; space sends all notes off; o, p, u, i change the octave
// or the velocity and show it. A note above 127 is not played.
void PlayNoteON(std::string_view key);
// Releases the note held by the note key with this character code: the note-off
// goes on the note and channel of its note-on, with the velocity now in force.
// A key that holds no note sends nothing.
void PlayNoteOff(int code);
// All notes off on the 16 channels. Held keys stay held.
void Set_Silence();

// Key events of the windows. keyId names the physical key, the same in its press
// and its release (the typed text may differ between the two); autoRepeat marks
// the presses and releases the system makes while a key stays down. A repeated
// press plays no note (o, p, u, i and space act on every press), and a repeated
// release releases nothing.
void KeyPressed(int keyId, std::string_view text, bool autoRepeat);
void KeyReleased(int keyId, bool autoRepeat);
// The keyboard focus left the editor: every held note is released.
void AllKeysReleased();

// Start-up state: octave 36, no note held, no key known.
void ResetKeyNotes();
}

namespace Outlets {
extern Outlet<PlayedNotes::NotePopupView> NotePopup;
}
