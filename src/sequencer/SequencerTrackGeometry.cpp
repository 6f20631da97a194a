/*
 * Computes one track's layout at a zoom factor: which step column and zone a point hits, the level
 * a drag height stands for, and where each part of a step's picture goes. Every length is an
 * unscaled pixel count multiplied by the zoom and truncated by Scaled, so hit tests and drawn
 * rectangles at one zoom agree.
 */
#include "sequencer/SequencerTrackGeometry.h"

#include <algorithm>
#include <cmath>

#include "editor/ValueCaptions.h"

namespace SequencerTrack {
namespace {
int Whole(double value) {
    // NaN becomes 0 and values beyond int are clamped before the cast, so an extreme zoom cannot
    // overflow the conversion.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// Caption width is estimated from the byte count, so each byte of a multi-byte name counts as one
// character.
double Bytes(const std::string& text) { return static_cast<double>(text.size()); }
}

int Scaled(double length, float s) { return Whole(length * static_cast<double>(s)); }

int FindIndex(int x, float s) {
    for (int i = 0; i < Steps; ++i)
        if (x > Scaled(StepWidth * i, s) && x < Scaled(StepWidth * (i + 1), s)) return i;
    return -1;
}

Zone ZoneAt(int y, int height, float s) {
    if (y < Scaled(15, s)) return Zone::TopButton;
    // At zoom 1 and height 165, y 0-14 is the top button, 15-150 the slider and 151 on the label.
    if (y <= height - Scaled(15, s)) return Zone::Slider;
    return Zone::Label;
}

int DragLevel(int y, float s) {
    // A zero, negative or NaN zoom gives level 0 instead of dividing by it.
    if (!(s > 0)) return 0;
    // At zoom 1, y = 18 gives 125 and y = 100 gives 125 - 82 = 43; points above or below clamp to
    // 125 or 0.
    const int level = Whole(TopLevel - (y / static_cast<double>(s) - 18));
    return std::clamp(level, 0, TopLevel);
}

Text TopCaption(int value, float s) {
    Text caption;
    caption.text = value == RestStep ? "OFF" : "RST";
    caption.colour = value == ResetStep || value == RestStep ? CaptionBright : CaptionDim;
    // Centred in the 27-pixel button at 6 pixels per byte: "RST" starts at (27 - 18) / 2 = 4.5,
    // truncated to 4.
    caption.x = Scaled((27 - 6 * Bytes(caption.text)) / 2, s);
    caption.baseline = Scaled(10, s);
    caption.fontSize = 10 * s;
    return caption;
}

std::string LabelText(int value, bool keyMode) {
    if (value == ResetStep) return "RST";
    if (value == RestStep) return "OFF";
    return keyMode ? ValueCaptions::KeyListCap(value) : std::to_string(value);
}

Text Label(int value, bool keyMode, int height, float s) {
    Text label;
    label.text = LabelText(value, keyMode);
    label.colour = White;
    // Centred in 23 pixels at 5.4 per byte after a 3-pixel margin: "64" gives 3 + 6 = 9 at zoom 1.
    label.x = Scaled(3, s) + Scaled((23 - 5.4 * Bytes(label.text)) / 2, s);
    label.baseline = height - Scaled(15, s) + Scaled(9, s);
    label.fontSize = 10 * s;
    return label;
}

StepPicture LayoutStep(int step, int value, bool selected, bool keyMode, int left, int top, int height, float s) {
    StepPicture p;
    // At zoom 1 step 2 starts 61 pixels right of the track's left edge.
    p.place = {left + Scaled(StepWidth * step + 5, s), top + Scaled(3, s), Scaled(27, s), height - Scaled(5, s)};
    p.button = {0, 0, Scaled(27, s), Scaled(13, s)};
    p.track = {Scaled(6, s), Scaled(14, s), Scaled(16, s), Scaled(134, s)};
    p.trackColour = selected ? SelectedTrack : Background;
    if (value >= 0 && value <= TopLevel) {
        // The thumb rises with the value: 0 puts its top at 139, 125 at 14, the top of the slider
        // track.
        const int t = Scaled(139 - value, s);
        const int barTop = t + Scaled(9, s);
        p.hasThumb = true;
        p.thumb = {Scaled(6, s), t, Scaled(16, s), Scaled(9, s)};
        p.bar = {Scaled(6, s) + 1, barTop, Scaled(16, s) - 2, height - Scaled(13, s) - barTop};
    }
    p.labelZone = {0, height - Scaled(15, s), Scaled(27, s), Scaled(10, s)};
    p.caption = TopCaption(value, s);
    p.label = Label(value, keyMode, height, s);
    return p;
}
}
