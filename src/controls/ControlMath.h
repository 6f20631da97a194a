#pragma once
// The arithmetic of the painted controls, free of any drawing: knob frames and
// angles, drag and wheel values, slider positions, click zones and the estimated
// placing of captions. Every real number that becomes a pixel or a value loses
// its fraction toward zero.
#include <cstddef>
#include <optional>

namespace ControlMath {

// The fraction dropped, toward zero.
int Whole(double value);
// An unscaled coordinate or size at scale s, made whole.
int Scaled(double value, float s);
// value kept within min..max; the lower bound wins when min > max.
int Clamp(int value, int min, int max);

// Frame 0..56 of the 290-degree knob (57 frames of 5.18 degrees) for a value;
// an empty range shows frame 0.
int KnobFrame(int value, int min, int max);
// The knob's pointer angle in degrees from its lowest position, for a frame.
double KnobFrameAngle(int frame);
inline constexpr int KnobFrames = 57;
// The lit part of a knob's ring in knob degrees from the minimum: from the
// origin frame's angle to the shown frame's, whichever way round.
struct KnobArc {
    double start, span;
    bool operator==(const KnobArc&) const = default;
};
KnobArc KnobValueArc(int frame, int originFrame);
inline constexpr double KnobSweep = 290.0;

// Offset from min for a pointer at (x, y) around the knob centre (c, c): the
// angle from straight down, clockwise on the screen, less the 35-degree dead
// half-sector, over the 290-degree sweep. Nothing at the centre itself.
std::optional<int> KnobTurn(int x, int y, int c, int min, int max);

// Linear knob drags: the value for a pointer moved by (dx, dy) from the press,
// starting from the value at the press. Mode 1 vertical, 2 vertical and
// horizontal; nothing for any other mode. Few-valued knobs (max < 15) take 15
// pixels per step.
std::optional<int> LinearKnobValue(int mode, int startValue, int max, int dx, int dy);

// The value a wheel event asks for: one step down or up by the sign of delta;
// nothing for delta 0.
std::optional<int> WheelValue(int value, int delta, int step);

// Circular drags cross the dead sector below the knob in one pointer move; a
// jump to an end from the far half of the range is not proposed.
bool CrossesDeadSector(int newValue, int shownValue, int min, int max);

// The panel slider kind: value units per pixel of thumb travel, the thumb's
// position for a value and the value for a pointer height.
inline constexpr int PanelSliderThumb = 31;
int PanelSliderRange(int min, int max);
int PanelSliderPosition(int value, int max, int range);
int PanelSliderValue(int y, int max, int range);

// Click zones, in control pixels.
bool InsideStrict(int x, int y, int width, int height);     // 0 < x < w, 0 < y < h
bool InsideInclusive(int x, int y, int width, int height);  // 0 <= x <= w, 0 <= y <= h
bool OnValueBox(int y, float s);                            // the box at the top of a value box
bool OnLeftLed(int x, float s);                             // the LED at the left edge and a margin
bool OnCentredLed(int x, float unscaledWidth, float s);     // the span of a centred LED

// Left of the LED of a centred switch, made whole.
int CentredLedLeft(float unscaledWidth, float s);
// Left of a caption centred by estimate: each byte taken as perByte pixels wide.
int CentredTextLeft(float unscaledWidth, std::size_t bytes, double perByte, float s);

// The virtual piano's slider and wheel: value units per pixel of thumb travel
// (0 when the track leaves no travel or the range is empty), the thumb's top for
// a value and the value for a pointer height.
float WheelRange(int min, int max, int trackHeight, int thumbHeight);
int WheelThumbTop(int value, int max, float range);
int WheelDragValue(int y, int min, int max, float range);
}
