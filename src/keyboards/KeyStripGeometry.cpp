/*
 * Maps strip pixels to keys and keys to highlight rectangles. Each octave is 63 pixels wide, and
 * tables of bands split the position inside it. Zone finds the key at a point, while HighlightOf
 * and KeyFace give a key's drawn area from its number. State keeps, between mouse events, the held
 * keys, the last key pressed, the last hovered key and the x of the taken press.
 */
#include "keyboards/KeyStripGeometry.h"

namespace KeyStripGeometry {
namespace {
// from and to are both inclusive; highlightX is the highlight's left inside the octave, and shape
// is one of Shape.
struct Band {
    int semitone;
    int from;  // inclusive, x inside the octave
    int to;
    int highlightX;
    int shape;
};
// Tried in order, the first match winning: the black keys in their rows, then
// the white keys, whose tested ranges share their boundary columns.
constexpr std::array<Band, 5> BlackZones = {{{1, 6, 13, 6, BlackKey},
                                             {3, 15, 22, 15, BlackKey},
                                             {6, 33, 40, 33, BlackKey},
                                             {8, 42, 49, 42, BlackKey},
                                             {10, 51, 58, 51, BlackKey}}};
// The ranges share their end columns (9, 18, …); the first match wins, so a shared column goes to
// the lower key.
constexpr std::array<Band, 7> WhiteZones = {{{0, 0, 9, 0, CorF},
                                             {2, 9, 18, 9, DorGorA},
                                             {4, 18, 27, 18, EorB},
                                             {5, 27, 36, 27, CorF},
                                             {7, 36, 45, 36, DorGorA},
                                             {9, 45, 54, 45, DorGorA},
                                             {11, 54, 63, 54, EorB}}};

// Each semitone 0-11 appears in one of the tables, so a band is found for key % 12.
const Band* BandOfSemitone(int semitone) {
    for (const auto& zone : BlackZones)
        if (zone.semitone == semitone) return &zone;
    for (const auto& zone : WhiteZones)
        if (zone.semitone == semitone) return &zone;
    return nullptr;
}

bool ValidKey(int key) { return key >= 0 && key < KeyCount; }

// 19 rows below the black keys.
constexpr int LowerRows = Height - BlackRows;
}

Hit Zone(int x, int y) {
    // x = 676 is accepted: octave 10, r = 46, giving key 129 (or 128 above y 29). Example: x =
    // 100, y = 40 gives octave 1, r = 37, band 36-45, key 19, highlightX 99.
    if (x < 0 || x > Width) return {};
    const int octave = x / OctaveWidth;
    const int r = x - OctaveWidth * octave;
    const auto hit = [octave](const Band& zone) {
        return Hit{12 * octave + zone.semitone, OctaveWidth * octave + zone.highlightX, zone.shape};
    };
    if (y < BlackRows)
        for (const auto& zone : BlackZones)
            if (r >= zone.from && r <= zone.to) return hit(zone);
    for (const auto& zone : WhiteZones)
        if (r >= zone.from && r <= zone.to) return hit(zone);
    return {};  // not reached: the white ranges cover the octave
}

Hit HighlightOf(int key) {
    // An out-of-range key is drawn as key 0.
    if (!ValidKey(key)) key = 0;
    const Band* zone = BandOfSemitone(key % 12);
    return {key, OctaveWidth * (key / 12) + zone->highlightX, zone->shape};
}

std::vector<KeyRect> HighlightFace(int shape) {
    switch (shape) {
    case BlackKey: return {{0, 0, 8, BlackRows}};
    // C or F: 6 columns beside its upper black neighbour, and all 10 columns below, including both
    // boundary columns.
    case CorF: return {{0, 0, 6, BlackRows}, {0, BlackRows, 10, LowerRows}};
    // D, G or A has one free column between its black neighbours: D at 9 gets column 14, between
    // the black keys at 6-13 and 15-22.
    case DorGorA: return {{5, 0, 1, BlackRows}, {0, BlackRows, 10, LowerRows}};
    case EorB: return {{5, 0, 5, BlackRows}, {0, BlackRows, 10, LowerRows}};
    default: return {};
    }
}

std::vector<KeyRect> KeyFace(int key) {
    if (!ValidKey(key)) return {};
    const Hit h = HighlightOf(key);
    std::vector<KeyRect> face = HighlightFace(h.shape);
    // Moved from octave-relative to strip position.
    for (auto& rect : face) rect.left += h.highlightX;
    return face;
}

int State::zone(int x, int y) {
    const Hit hit = Zone(x, y);
    if (hit.key < 0) return -1;
    highlightX_ = hit.highlightX;
    shape_ = hit.shape;
    return hit.key;
}

int State::MouseDown(int x, int y) {
    // Refuses a second press at the x of a press not yet released; MouseUp resets pressX_ to -1.
    if (x == pressX_) return -1;
    const int key = zone(x, y);
    // Drops keys 128 and 129 from the right edge, leaving pressX_ unchanged.
    if (!ValidKey(key)) return -1;
    pressX_ = x;
    value_ = key;
    // Presses without a release can hold several keys; MouseUp returns all of them.
    held_[static_cast<std::size_t>(key)] = true;
    return key;
}

std::vector<int> State::MouseUp() {
    std::vector<int> released;
    for (int key = 0; key < KeyCount; ++key)
        if (held_[static_cast<std::size_t>(key)]) {
            held_[static_cast<std::size_t>(key)] = false;
            released.push_back(key);
        }
    pressX_ = -1;
    return released;
}

int State::MouseMove(int x, int y) {
    const int key = zone(x, y);
    // shownKey_ starts at 0, so a first hover over key 0 reports nothing.
    if (!ValidKey(key) || key == shownKey_) return -1;
    shownKey_ = key;
    return key;
}

void State::SetValue(int key) {
    // The same key again changes nothing.
    if (!ValidKey(key) || key == value_) return;
    value_ = key;
    const Hit h = HighlightOf(key);
    highlightX_ = h.highlightX;
    shape_ = h.shape;
}

bool State::IsHeld(int key) const { return ValidKey(key) && held_[static_cast<std::size_t>(key)]; }
}
