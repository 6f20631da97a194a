#pragma once
// The ten titled sections of the sound editor panel, in panel pixels at zoom 1.0:
// what a contextual click on each opens in the section pop-up, and where.
#include <array>
#include <string_view>

namespace PanelSections {
inline constexpr int Count = 10;

struct Section {
    std::string_view title;  // the pop-up's title; section 10 follows the model
    int left, top, width, height;
    // A click opens the section when it lies strictly inside; section 1's hit
    // area ends one row above its region.
    int hitBottom;
};

// Sections 1-10 at [0]-[9].
extern const std::array<Section, Count> Sections;

// Section 10 is the model's last section: the Desktop's assignable knobs or the Keyboard's unison.
std::string_view Title(int section, int model);

// The section 1-10 under a point in panel pixels at the panel's zoom, or -1.
int FindFlash(int x, int y, float scale);
}
