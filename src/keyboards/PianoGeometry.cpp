/*
 * Turns key numbers into pixel rectangles, and points back into key numbers, from one 126-pixel
 * octave pattern repeated to the right. KeyLeft places each picture from its octave and its note
 * offset, and KeyBounds, KeyFace and DrawnKeys build on it. PianoZone uses separate hit zones,
 * tried black first, and OctaveLabels places the step editor's captions.
 */
#include "keyboards/PianoGeometry.h"

#include <array>

#include "editor/ValueCaptions.h"

namespace PianoGeometry {
namespace {
// Left edge of each note's picture inside the octave; white keys 18 apart.
constexpr std::array<int, 12> NoteLeft = {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
// Indexed by semitone, from 0 (C) to 11 (B).
constexpr std::array<bool, 12> Black = {false, true, false, true, false, false,
                                        true, false, true, false, true, false};

// One hit range for a semitone; from and to are both inclusive.
struct Zone {
    int semitone;
    int from;  // inclusive, x inside the octave
    int to;
};
// Tried in this order in the rows of the black keys. C# takes one column more on
// its left than its picture.
constexpr std::array<Zone, 5> BlackZones = {{{1, 10, 21}, {3, 32, 42}, {6, 65, 75}, {8, 84, 94}, {10, 104, 114}}};
constexpr std::array<Zone, 7> WhiteZones = {{{0, 0, 17}, {2, 18, 35}, {4, 36, 53}, {5, 54, 71},
                                             {7, 72, 89}, {9, 90, 107}, {11, 108, 125}}};

bool ValidKey(int key) { return key >= 0 && key < KeyCount; }
}

// Example: key 13 gives 1, which is C#. A key above 127 still gets its semitone; only a negative
// key gets -1.
int Semitone(int key) { return key < 0 ? -1 : key % 12; }

bool IsBlack(int semitone) { return semitone >= 0 && semitone < 12 && Black[static_cast<std::size_t>(semitone)]; }

int KeyLeft(int key) {
    if (!ValidKey(key)) return -1;
    // Example: key 13 lies in octave 1 at the C# offset 11, so its left edge is 126 + 11 = 137.
    return OctaveWidth * (key / 12) + NoteLeft[static_cast<std::size_t>(key % 12)];
}

KeyRect KeyBounds(int key) {
    if (!ValidKey(key)) return {};
    if (IsBlack(Semitone(key))) return {KeyLeft(key), 0, BlackWidth, BlackRows};
    return {KeyLeft(key), 0, WhiteWidth, KeyRows};
}

std::vector<KeyRect> KeyFace(int key) {
    if (!ValidKey(key)) return {};
    const int s = Semitone(key);
    const int left = KeyLeft(key);
    if (IsBlack(s)) return {KeyBounds(key)};
    // Above the black keys a white key shows between the black pictures beside it.
    const int origin = OctaveWidth * (key / 12);
    const auto at = [](int note) { return NoteLeft[static_cast<std::size_t>(note)]; };
    // Example for E (semitone 4) in octave 0: D# ends at 32 + 11, so the upper part starts at 43.
    // F is white, so the right edge stays at 36 + 18 = 54. That gives an upper strip 11 wide above
    // the full 18-wide lower part from row 63.
    const int upperLeft = s > 0 && IsBlack(s - 1) ? origin + at(s - 1) + BlackWidth : left;
    const int upperRight = s < 11 && IsBlack(s + 1) ? origin + at(s + 1) : left + WhiteWidth;
    return {{upperLeft, 0, upperRight - upperLeft, BlackRows},
            {left, BlackRows, WhiteWidth, KeyRows - BlackRows}};
}

int PianoZone(int x, int y) {
    // Example: x = 137, y = 10 gives octave 1 and r = 11, inside the C# zone 10-21, so key 13.
    // With y = 70 only the white zones are tried, and C's 0-17 gives key 12.
    const int octave = x / OctaveWidth;  // toward zero
    const int r = x - OctaveWidth * octave;
    const int base = 12 * octave;
    if (y < BlackRows)
        for (const auto& zone : BlackZones)
            if (r >= zone.from && r <= zone.to) return base + zone.semitone;
    for (const auto& zone : WhiteZones)
        if (r >= zone.from && r <= zone.to) return base + zone.semitone;
    return -1;
}

int DrawnKeys(int width) {
    int count = 0;
    while (count < KeyCount && KeyLeft(count) < width) ++count;
    return count;
}

std::vector<OctaveLabel> OctaveLabels(int octaveShift) {
    std::vector<OctaveLabel> labels;
    for (int o = 0; o < OctaveLabelCount; ++o) {
        // Example: shift 3 gives note 36 at x 20 for o = 0, and note 108 at x 770 for o = 6.
        const int note = 12 * octaveShift + 12 * o;
        labels.push_back({20 + 125 * o, 10, ValueCaptions::KeyListCol(note), std::to_string(note)});
    }
    return labels;
}
}
