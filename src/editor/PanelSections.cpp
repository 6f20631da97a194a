/*
 * Holds the ten panel sections in zoom-1.0 pixels and answers two questions about them: the pop-up
 * title for a section number, and which section contains a point once the point is divided back to
 * zoom 1.0 by the panel's scale.
 */
#include "editor/PanelSections.h"

#include "controls/ControlMath.h"
#include "model/ModelProfile.h"

namespace PanelSections {
const std::array<Section, Count> Sections = {{
    {"OSCILLATORS", 13, 1, 652, 156, 156},
    {"LOW PASS FILTER", 13, 164, 564, 156, 320},
    {"AMP", 13, 327, 564, 156, 483},
    {"ENVELOPE 3", 13, 490, 564, 156, 646},
    {"MODULATORS", 587, 164, 202, 319, 483},
    {"LFO", 587, 490, 551, 156, 646},
    {"CONTROLS", 798, 164, 202, 319, 483},
    {"SEQUENCER", 670, 1, 467, 156, 157},
    {"PUSH IT", 1008, 164, 130, 142, 306},
    {"ASSIGN", 1008, 317, 130, 166, 483},
}};

std::string_view Title(int section, int model) {
    // Out-of-range numbers give an empty title. Section 10 falls back to its table title when the
    // model has no profile.
    if (section < 1 || section > Count) return {};
    if (section == Count)
        if (const ModelProfile* profile = ModelProfile::For(model)) return profile->lastSectionTitle;
    return Sections[static_cast<std::size_t>(section - 1)].title;
}

int FindFlash(int x, int y, float scale) {
    if (!(scale > 0.0f)) return -1;
    const int rx = ControlMath::Whole(x / static_cast<double>(scale));
    const int ry = ControlMath::Whole(y / static_cast<double>(scale));
    for (int i = 0; i < Count; ++i) {
        const Section& s = Sections[static_cast<std::size_t>(i)];
        // Bounds are strict and the first match in table order wins. At scale 2.0 the point (100,
        // 400) becomes (50, 200), which is below section 1's hit bottom of 156 and inside section
        // 2, so the result is 2.
        if (s.left < rx && rx < s.left + s.width && s.top < ry && ry < s.hitBottom) return i + 1;
    }
    return -1;
}
}
