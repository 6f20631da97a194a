#pragma once
// Geometry of one sequencer track at a zoom: which step column and which zone a
// point falls in, the level a drag asks for, and where the parts of a step's
// picture go. Track coordinates are the panel's scaled pixels from the track's
// top-left corner. A scaled length loses its fraction toward zero, as in every
// panel.
#include <cstdint>
#include <string>

namespace SequencerTrack {
inline constexpr int Steps = 16;
inline constexpr int StepWidth = 28;
// Size of a track at zoom 1 as the track sets it itself; the panel then sets
// the height it places the track with.
inline constexpr int TrackWidth = 458;
inline constexpr int TrackHeight = 165;
// Highest level a drag or a step's slider shows; above it the reset and rest steps.
inline constexpr int TopLevel = 125;
inline constexpr int ResetStep = 126;
inline constexpr int RestStep = 127;

// An unscaled length at zoom s, made whole.
int Scaled(double length, float s);

// The step whose column holds x strictly inside its borders, -1 for a border,
// left of the first column or right of the last.
int FindIndex(int x, float s);

enum class Zone { TopButton, Slider, Label };
// The top button takes y < 15 s, the label the rows below height - 15 s.
Zone ZoneAt(int y, int height, float s);

// The level 0-125 for a drag at height y: 143 - y at zoom 1.
int DragLevel(int y, float s);

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t Background = 0x1B496C;
inline constexpr std::uint32_t SelectedTrack = 0x646464;
inline constexpr std::uint32_t BarColour = 0x38AACB;
inline constexpr std::uint32_t CaptionDim = 0x009F9F;
inline constexpr std::uint32_t CaptionBright = 0x00FFFF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t White = 0xFFFFFF;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A one-line text in Arial at fontSize, drawn from x at its baseline.
struct Text {
    std::string text;
    std::uint32_t colour = 0;
    int x = 0;
    int baseline = 0;
    float fontSize = 0;
    friend bool operator==(const Text&, const Text&) = default;
};

// Top button caption: "RST" dim for a level, bright for the reset step, "OFF"
// bright for the rest step.
Text TopCaption(int value, float s);
// The label under a step: "RST", "OFF", the note name in key mode, else the number.
std::string LabelText(int value, bool keyMode);
Text Label(int value, bool keyMode, int height, float s);

// One step's picture and its parts, the parts in picture pixels. height is the
// track's height.
struct StepPicture {
    Rect place;                  // in the panel
    Rect button;                 // the top button picture, from a 27 x 13 source
    Rect track;                  // the slider track, filled with trackColour
    std::uint32_t trackColour = Background;
    bool hasThumb = false;       // only levels 0-125 show thumb and bar
    Rect thumb;                  // from a 16 x 9 source
    Rect bar;                    // filled with BarColour, framed in black
    Rect labelZone;              // filled with black, over the bar's lowest rows
    Text caption;
    Text label;
};
StepPicture LayoutStep(int step, int value, bool selected, bool keyMode, int left, int top, int height, float s);
}
