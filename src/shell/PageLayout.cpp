/*
 * Turns the window's width into a zoom factor and maps reference bounds to scaled ones. For
 * example, a width of 575 gives 0.5, and a width of 2000 is clamped to 1725, giving 1.5.
 */
#include "shell/PageLayout.h"

#include <algorithm>

#include "controls/ControlMath.h"

namespace PageLayout {
namespace {
constexpr int PanelWidth = 1150;
constexpr int PanelHeight = 670;
// The panel size divided by 2.6, fraction dropped.
constexpr int MiniatureWidth = 442;
constexpr int MiniatureHeight = 257;
}

float FactorFor(int windowWidth) {
    const int width = std::clamp(windowWidth, MinimumWidth, MaximumWidth);
    // The division is done in double, then narrowed: 575/1150.0 gives 0.5f.
    return static_cast<float>(width / static_cast<double>(ReferenceWidth));
}

int StripHeight(float s) { return ControlMath::Scaled(ToolbarHeight, s); }

Bounds InStrip(int left, int top, int width, int height, float s) {
    using ControlMath::Scaled;
    return {Scaled(left, s), Scaled(top, s), Scaled(width, s), Scaled(height, s), s};
}

Bounds FullPanel(float s) {
    using ControlMath::Scaled;
    // The panel starts right under the scaled strip, at its left edge.
    return {0, StripHeight(s), Scaled(PanelWidth, s), Scaled(PanelHeight, s), s};
}

Bounds Miniature(float s) {
    using ControlMath::Whole;
    const double f = s;
    // The miniature's own factor is s/2.6, e.g. about 0.385 at s = 1.
    return {Whole(630 * f), Whole(170 * f + StripHeight(s)), Whole(MiniatureWidth * f), Whole(MiniatureHeight * f),
            static_cast<float>(f / MiniatureDivisor)};
}
}
