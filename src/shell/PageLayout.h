#pragma once
// Zoom and page layout of the main window: the window's width sets the scale
// factor against a 1150-pixel reference; the toolbar strip (20 pixels at 100 %)
// and everything in it scale with the panels; the sound editor panel fills the
// window below the strip, or, on the sequencer page, stands at the right as a
// miniature drawn at 1/2.6 of the window's scale.

namespace PageLayout {
inline constexpr int ReferenceWidth = 1150;
inline constexpr int ToolbarHeight = 20;
inline constexpr int MinimumWidth = 380;
inline constexpr int MinimumHeight = 64;
inline constexpr int MaximumWidth = 1725;
inline constexpr int MaximumHeight = 1050;
inline constexpr double MiniatureDivisor = 2.6;

struct Bounds {
    int left, top, width, height;
    float factor;  // the zoom of the panel placed there
    bool operator==(const Bounds&) const = default;
};

// The window's factor for a width; widths are taken within the window's
// limits, so the factor stays between 380/1150 and 1.5 and never reaches 0.
float FactorFor(int windowWidth);
// The toolbar strip's height at factor s.
int StripHeight(float s);
// A toolbar item's reference bounds at factor s (the factor is the strip's).
Bounds InStrip(int left, int top, int width, int height, float s);
// The full panel of either page at factor s, below the strip.
Bounds FullPanel(float s);
// The sound editor panel as the sequencer page's miniature.
Bounds Miniature(float s);
}
