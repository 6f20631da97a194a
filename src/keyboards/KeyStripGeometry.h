#pragma once
// The compact strip of all 128 keys that the key picker shows: its geometry, hit
// zones and the one held key. 63 pixels to the octave, 7 white keys of 9 pixels;
// the black keys take the rows y < 29. The strip raises the events and draws;
// this decides.
#include <array>
#include <vector>

#include "keyboards/PianoGeometry.h"

namespace KeyStripGeometry {
inline constexpr int KeyCount = 128;
inline constexpr int OctaveWidth = 63;
inline constexpr int WhiteWidth = 9;
inline constexpr int Width = 676;
inline constexpr int Height = 48;
inline constexpr int BlackRows = 29;

// Shapes of the highlight drawn over a held key.
enum Shape { CorF = 0, BlackKey = 1, DorGorA = 2, EorB = 3 };

struct Hit {
    int key = -1;        // -1 outside x 0-676
    int highlightX = 0;  // left of the key's highlight
    int shape = CorF;
    friend bool operator==(const Hit&, const Hit&) = default;
};

// The key under a point. Black keys win in the rows y < 29; a column shared by
// two white keys belongs to the lower one. Keys 128 and 129 answer at the right
// edge; the callers drop them.
Hit Zone(int x, int y);
// Where a key's highlight goes and its shape, from its number; key 0 for a key
// outside 0-127.
Hit HighlightOf(int key);
// The highlight of a shape, relative to its left: a white key's covers its own
// columns and the boundary columns it shares, below the black keys in full and
// above them between its black neighbours.
std::vector<KeyRect> HighlightFace(int shape);
// The same placed on a key: where the strip draws the key.
std::vector<KeyRect> KeyFace(int key);

class State {
public:
    // A press: the key to mark and report with KeyON after its highlight is
    // drawn, -1 when refused. A second press at the x of a held press is
    // refused, and so is a key beyond 127; a refused press does not refuse the
    // next press at its x.
    int MouseDown(int x, int y);
    // The held keys, in rising order, to report with KeyOFF; none stays held and
    // the highlight goes.
    std::vector<int> MouseUp();
    // Hover without a button: the key to report with ShowKey when it differs from
    // the last one reported (0 at start), else -1.
    int MouseMove(int x, int y);
    // Sets the key and its highlight without drawing; outside 0-127 nothing.
    void SetValue(int key);

    int Value() const { return value_; }
    bool IsHeld(int key) const;
    // The highlight of the key the last hit test found.
    int HighlightX() const { return highlightX_; }
    int HighlightShape() const { return shape_; }
    // x of a taken press not yet released; -1 for none.
    int PressX() const { return pressX_; }

private:
    int zone(int x, int y);

    std::array<bool, KeyCount> held_{};
    int pressX_ = -1;
    int value_ = 0;
    int highlightX_ = 0;
    int shape_ = CorF;
    int shownKey_ = 0;
};
}
