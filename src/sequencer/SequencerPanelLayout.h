#pragma once
// The sequencer panel's layout and rules as numbers: where its four tracks and
// twelve buttons go at a zoom, the command code of each button, which track's
// pop-up a contextual click opens, the pop-up's view of each track, and what
// the "Reset" button does to a track. Panel coordinates are pixels from the
// panel's top-left corner, zoom included.
#include <array>
#include <string_view>

#include "sequencer/SequencerTrackGeometry.h"

namespace SequencerPanelLayout {
inline constexpr int Width = 1150;
inline constexpr int Height = 670;
inline constexpr int Tracks = 4;
inline constexpr int StepCount = Tracks * SequencerTrack::Steps;
inline constexpr int RowHeight = 165;
inline constexpr int TrackLeft = 137;
inline constexpr int TrackWidth = 458;
inline constexpr int TrackHeight = 164;
inline constexpr int TitleLeft = 21;
inline constexpr int TitleBaseline = 18;
// Target numbers of the tracks: 1000 + track; the settings controls are 0-7.
inline constexpr int FirstTrackTarget = 1000;
inline constexpr int NoTarget = -1;

// Top of track 0-3's row at zoom 1.
constexpr int RowTop(int track) { return 2 + RowHeight * track; }
// "SEQUENCER  1" .. "SEQUENCER  4".
std::string_view Title(int track);

// Track 0-3 placed in the panel at zoom s.
SequencerTrack::Rect TrackBounds(int track, float s);
// Whether a point lies strictly inside a rectangle: its border pixels do not count.
bool StrictlyInside(const SequencerTrack::Rect& r, int x, int y);

enum class Button { Functions, Reset, Edit };
inline constexpr std::array<Button, 3> Buttons = {Button::Functions, Button::Reset, Button::Edit};
std::string_view Caption(Button button);
// 300 + t, 400 + t, 500 + t; the fourth "Edit" button has a code of its own.
int Code(Button button, int track);
SequencerTrack::Rect ButtonBounds(Button button, int track, float s);
// The buttons' caption size at zoom s.
int CaptionSize(float s);

// Track number 1-4 whose pop-up zone holds the point, or -1. The point is
// taken back to zoom 1; the first row's zone also covers the settings to the
// right of its grid.
int FindFlash(int x, int y, float s);

// What the pop-up window shows of its full-size panel for track number 1-4.
struct PopupView {
    std::string_view title;
    int left, top, width, height;
};
// Null for a number outside 1-4.
const PopupView* Popup(int trackNumber);

// The reset of a track: with any step above 0 every step becomes 0, otherwise
// each becomes its highest value. current holds the track's 16 edit-buffer bytes.
std::array<int, SequencerTrack::Steps> ResetValues(int track, const std::array<int, SequencerTrack::Steps>& current);
}
