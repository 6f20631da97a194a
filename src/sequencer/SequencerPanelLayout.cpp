/*
 * Computes the sequencer panel's geometry and rules from zoom-1 constants. Rectangles are scaled
 * up with SequencerTrack::Scaled, while FindFlash goes the other way, dividing a panel point back
 * to zoom 1 before testing fixed zones. Buttons share one left edge and are offset down each
 * track's row by their kind; command codes depend on kind and track. ResetValues switches a track
 * between all zero and each step's maximum. Lookups by track check their range and give an empty
 * view or null outside it.
 */
#include "sequencer/SequencerPanelLayout.h"

#include <algorithm>
#include <cmath>

#include "sequencer/StepFunctions.h"
#include "shell/PanelCommands.h"

namespace SequencerPanelLayout {
namespace {
constexpr int ButtonLeft = 38;
constexpr int ButtonWidth = 60;
constexpr int ButtonHeight = 15;
constexpr int ButtonCaption = 10;

// Unlike StrictlyInside, these bounds are inclusive, so edge pixels count.
struct Zone {
    int left, right, top, bottom;  // inclusive, at zoom 1
};
constexpr std::array<Zone, Tracks> Zones = {
    {{8, 808, 2, 154}, {8, 618, 167, 320}, {8, 618, 332, 485}, {8, 618, 497, 650}}};

constexpr std::array<PopupView, Tracks> Views = {{{"SEQUENCER 1", 7, 1, 802, 165},
                                                  {"SEQUENCER 2", 7, 166, 612, 165},
                                                  {"SEQUENCER 3", 7, 331, 612, 165},
                                                  {"SEQUENCER 4", 7, 496, 612, 165}}};

// Offset below the row top: for track 1 (row top 2 + 165 = 167), Reset's button top is 267 at zoom
// 1.
int ButtonOffset(Button button) {
    switch (button) {
    case Button::Functions: return 80;
    case Button::Reset: return 100;
    case Button::Edit: return 120;
    }
    return 0;
}

// A coordinate taken back to zoom 1, fraction dropped.
int Unscaled(int v, float s) {
    // Divides in double so that large coordinates or small zooms cannot overflow. A non-finite
    // result gives -1, which lies left of and above every zone. The clamp keeps the cast to int
    // defined. Example: x = 404 at s = 2 gives 202.
    const double u = v / static_cast<double>(s);
    if (!std::isfinite(u)) return -1;
    return static_cast<int>(std::clamp(u, -2147483648.0, 2147483647.0));
}
}

std::string_view Title(int track) {
    static constexpr std::array<std::string_view, Tracks> titles = {"SEQUENCER  1", "SEQUENCER  2", "SEQUENCER  3",
                                                                     "SEQUENCER  4"};
    return track >= 0 && track < Tracks ? titles[static_cast<std::size_t>(track)] : std::string_view();
}

SequencerTrack::Rect TrackBounds(int track, float s) {
    using SequencerTrack::Scaled;
    return {Scaled(TrackLeft, s), Scaled(RowTop(track), s), Scaled(TrackWidth, s), Scaled(TrackHeight, s)};
}

bool StrictlyInside(const SequencerTrack::Rect& r, int x, int y) {
    return r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height;
}

std::string_view Caption(Button button) {
    switch (button) {
    case Button::Functions: return "Functions";
    case Button::Reset: return "Reset";
    case Button::Edit: return "Edit";
    }
    return {};
}

int Code(Button button, int track) {
    switch (button) {
    case Button::Functions: return 300 + track;
    case Button::Reset: return 400 + track;
    // The "Edit" button on track 3 takes a code from PanelCommands instead of 503.
    case Button::Edit: return track == 3 ? PanelCommands::StepEditorTrack4 : 500 + track;
    }
    return 0;
}

SequencerTrack::Rect ButtonBounds(Button button, int track, float s) {
    using SequencerTrack::Scaled;
    return {Scaled(ButtonLeft, s), Scaled(RowTop(track) + ButtonOffset(button), s), Scaled(ButtonWidth, s),
            Scaled(ButtonHeight, s)};
}

int CaptionSize(float s) { return SequencerTrack::Scaled(ButtonCaption, s); }

int FindFlash(int x, int y, float s) {
    // Written as a negation so that a NaN zoom is rejected along with 0 and negatives.
    if (!(s > 0)) return -1;
    const int u = Unscaled(x, s);
    const int v = Unscaled(y, s);
    for (int n = 0; n < Tracks; ++n) {
        const Zone& z = Zones[static_cast<std::size_t>(n)];
        // The first matching zone wins, and the rows' zones do not overlap (row 1 ends at 154, row
        // 2 starts at 167). Example at zoom 1: (700, 100) lies in the first zone, whose right edge
        // is 808, and gives 1; (700, 200) is past the second zone's 618 and gives -1.
        if (u >= z.left && u <= z.right && v >= z.top && v <= z.bottom) return n + 1;
    }
    return -1;
}

const PopupView* Popup(int trackNumber) {
    // Track numbers here are 1-4, one above the 0-3 used by TrackBounds.
    if (trackNumber < 1 || trackNumber > Tracks) return nullptr;
    return &Views[static_cast<std::size_t>(trackNumber - 1)];
}

std::array<int, SequencerTrack::Steps> ResetValues(int track, const std::array<int, SequencerTrack::Steps>& current) {
    std::array<int, SequencerTrack::Steps> values{};
    // Any positive step returns the zero-initialised array at once. Otherwise each step gets
    // StepMax of its global index, e.g. track 2 step 5 gives 16 x 2 + 5 = 37.
    if (std::any_of(current.begin(), current.end(), [](int v) { return v > 0; })) return values;
    for (int step = 0; step < SequencerTrack::Steps; ++step)
        values[static_cast<std::size_t>(step)] = StepFunctions::StepMax(SequencerTrack::Steps * track + step);
    return values;
}
}
