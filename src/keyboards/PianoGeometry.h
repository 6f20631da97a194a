#pragma once
// Layout and hit zones of the piano keyboard control (the virtual piano's and the
// step editor's keyboard). Key numbers count from the C at the control's left
// edge, twelve to the octave; x and y are control pixels from its top-left
// corner. The keyboard is drawn unscaled.
#include <string>
#include <vector>

// A rectangle in control pixels.
struct KeyRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const KeyRect&, const KeyRect&) = default;
};

namespace PianoGeometry {
// Keys 0-127 are drawn and reported; the hit test answers beyond them.
inline constexpr int KeyCount = 128;
inline constexpr int OctaveWidth = 126;
inline constexpr int WhiteWidth = 18;
inline constexpr int BlackWidth = 11;
// Rows 0-95 hold the keys, rows 0-62 the black keys.
inline constexpr int KeyRows = 96;
inline constexpr int BlackRows = 63;

// One line of status text under the keys: cleared in this rectangle, written with
// its baseline at (10, 105).
inline constexpr KeyRect StatusStrip{0, 97, 300, 12};
inline constexpr int StatusBaselineX = 10;
inline constexpr int StatusBaselineY = 105;

// The note of a key inside its octave, 0 (C) to 11 (B); -1 for a negative key.
int Semitone(int key);
bool IsBlack(int semitone);

// Left edge of the key's picture; -1 for a key outside 0-127.
int KeyLeft(int key);
// The key's picture: white keys 18 x 96, black keys 11 x 63, at (KeyLeft, 0).
// Empty for a key outside 0-127.
KeyRect KeyBounds(int key);
// What shows of the key with the black keys on top: a black key's picture; a
// white key's full width under the black keys and, above them, the columns
// between its black neighbours (upper part first). Empty outside 0-127.
std::vector<KeyRect> KeyFace(int key);

// The key under a point, -1 for none. Black keys win in the rows y < 63; the C#
// zone starts one column left of its picture. Only x decides the octave, so the
// answer may lie beyond 127; the callers drop it.
int PianoZone(int x, int y);

// How many keys, from key 0 on, have their left edge inside a control this wide.
int DrawnKeys(int width);

// The step editor's octave labels above and below its keyboard: one per octave
// o = 0..6 at (20 + 125 o, 10), naming the note 12 (shift + o) and giving its
// number. The labels run 125 pixels apart against 126-pixel octaves.
struct OctaveLabel {
    int x = 0;
    int y = 0;
    std::string name;    // "C0" ... for the upper bar
    std::string number;  // "0" ... for the lower bar
    friend bool operator==(const OctaveLabel&, const OctaveLabel&) = default;
};
inline constexpr int OctaveLabelCount = 7;
std::vector<OctaveLabel> OctaveLabels(int octaveShift);
}
