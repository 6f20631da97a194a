/*
 * Checks the section lookup and section titles used by the sound panel. In these cases FindFlash
 * divides the click by the zoom, and a section holds a point only strictly inside its edges, with
 * -1 for a miss. Title names a section for a given model.
 */
#include <gtest/gtest.h>

#include "editor/PanelSections.h"
#include "params/ParameterRouting.h"

namespace {
struct Click {
    int x, y;
    float scale;
    int section;
};

// Section 1 misses at x 13 and at y 1, and holds (14, 155) but not (14, 156). So its left, top and
// bottom edges are outside it. The half and one-and-a-half zoom cases both map back to (14, 2) at
// reference scale.
TEST(PanelSections, ContextualClickFindsTheSectionStrictlyInside) {
    const Click cases[] = {
        {14, 2, 1.0f, 1},     {13, 2, 1.0f, -1},   {14, 1, 1.0f, -1},    // first column and row are outside
        {14, 155, 1.0f, 1},   {14, 156, 1.0f, -1}, {671, 156, 1.0f, 8},  // section 1 ends a row early
        {577, 200, 1.0f, -1}, {588, 200, 1.0f, 5}, {1137, 200, 1.0f, 9}, {1138, 200, 1.0f, -1},
        {14, 330, 1.0f, 3},   {600, 600, 1.0f, 6}, {900, 300, 1.0f, 7},  {1100, 400, 1.0f, 10},
        {20, 500, 1.0f, 4},   {20, 200, 1.0f, 2},
        {7, 1, 0.5f, 1},      // half zoom: (14, 2) at reference scale
        {21, 3, 1.5f, 1},     {900, 300, 0.0f, -1},  // a zero zoom finds nothing
    };
    for (const Click& c : cases)
        EXPECT_EQ(PanelSections::FindFlash(c.x, c.y, c.scale), c.section)
            << "(" << c.x << ", " << c.y << ") at " << c.scale;
}

// Only section 10 is titled differently by the two models. Number 11 is past the last section and
// gives an empty title.
TEST(PanelSections, LastSectionIsTitledByTheModel) {
    EXPECT_EQ(PanelSections::Title(10, InstrumentModel::ModelDesktop), "ASSIGN");
    EXPECT_EQ(PanelSections::Title(10, InstrumentModel::ModelKeyboard), "UNISON");
    EXPECT_EQ(PanelSections::Title(8, InstrumentModel::ModelKeyboard), "SEQUENCER");
    EXPECT_EQ(PanelSections::Title(9, InstrumentModel::ModelDesktop), "PUSH IT");
    EXPECT_EQ(PanelSections::Title(11, InstrumentModel::ModelDesktop), "");
}
}
