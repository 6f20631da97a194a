#include <gtest/gtest.h>

#include <vector>

#include "keyboards/KeyStripGeometry.h"

using namespace KeyStripGeometry;

namespace {
struct ZoneCase {
    int x;
    int y;
    Hit hit;
};
}

// Edges between keys in both row bands, the first octave and the right edge of
// the strip.
TEST(StripZones, EdgesBetweenKeys) {
    const std::vector<ZoneCase> cases = {
        {0, 40, {0, 0, CorF}},        {9, 40, {0, 0, CorF}},        {10, 40, {2, 9, DorGorA}},
        {5, 28, {0, 0, CorF}},        {6, 28, {1, 6, BlackKey}},    {6, 29, {0, 0, CorF}},
        {13, 0, {1, 6, BlackKey}},    {14, 0, {2, 9, DorGorA}},     {15, 0, {3, 15, BlackKey}},
        {18, 40, {2, 9, DorGorA}},    {19, 40, {4, 18, EorB}},      {22, 0, {3, 15, BlackKey}},
        {23, 0, {4, 18, EorB}},       {27, 40, {4, 18, EorB}},      {28, 40, {5, 27, CorF}},
        {32, 0, {5, 27, CorF}},       {33, 0, {6, 33, BlackKey}},   {40, 0, {6, 33, BlackKey}},
        {41, 0, {7, 36, DorGorA}},    {36, 40, {5, 27, CorF}},      {37, 40, {7, 36, DorGorA}},
        {42, 0, {8, 42, BlackKey}},   {49, 0, {8, 42, BlackKey}},   {50, 0, {9, 45, DorGorA}},
        {45, 40, {7, 36, DorGorA}},   {46, 40, {9, 45, DorGorA}},   {51, 0, {10, 51, BlackKey}},
        {58, 0, {10, 51, BlackKey}},  {59, 0, {11, 54, EorB}},      {54, 40, {9, 45, DorGorA}},
        {55, 40, {11, 54, EorB}},     {62, 40, {11, 54, EorB}},     {63, 40, {12, 63, CorF}},
        {630, 40, {120, 630, CorF}},  {668, 10, {126, 663, BlackKey}}, {671, 10, {127, 666, DorGorA}},
        {675, 40, {127, 666, DorGorA}}, {675, 28, {128, 672, BlackKey}}, {676, 28, {128, 672, BlackKey}},
        {676, 29, {129, 675, DorGorA}}, {677, 40, {}},              {-1, 40, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Zone(c.x, c.y), c.hit) << "x " << c.x << " y " << c.y;
}

TEST(StripLayout, KeyFaces) {
    struct Case {
        int key;
        std::vector<KeyRect> face;
    };
    const std::vector<Case> cases = {
        {0, {{0, 0, 6, 29}, {0, 29, 10, 19}}},
        {1, {{6, 0, 8, 29}}},
        {2, {{14, 0, 1, 29}, {9, 29, 10, 19}}},
        {4, {{23, 0, 5, 29}, {18, 29, 10, 19}}},
        {11, {{59, 0, 5, 29}, {54, 29, 10, 19}}},
        {127, {{671, 0, 1, 29}, {666, 29, 10, 19}}},
        {128, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFace(c.key), c.face) << c.key;
}

// Every pixel of the strip belongs to some key, but for the place of the black
// key after the last G; no black key overlaps another key, and a pixel that two
// white keys share is a boundary column between them.
TEST(StripLayout, FacesCoverTheStripWithoutCoveringBlackKeys) {
    std::vector<std::vector<int>> owners(static_cast<std::size_t>(Width * Height));
    for (int key = 0; key < KeyCount; ++key)
        for (const auto& r : KeyFace(key))
            for (int y = r.top; y < r.top + r.height; ++y)
                for (int x = r.left; x < r.left + r.width; ++x) {
                    ASSERT_LT(x, Width) << key;
                    owners[static_cast<std::size_t>(y * Width + x)].push_back(key);
                }
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const auto& keys = owners[static_cast<std::size_t>(y * Width + x)];
            const bool missingGSharp = x >= 672 && y < BlackRows;
            ASSERT_EQ(keys.empty(), missingGSharp) << "x " << x << " y " << y;
            if (keys.size() <= 1) continue;
            ASSERT_EQ(keys.size(), 2u) << "x " << x << " y " << y;
            for (int key : keys) ASSERT_NE(HighlightOf(key).shape, BlackKey) << "x " << x << " y " << y;
            ASSERT_EQ(x % WhiteWidth, 0) << "x " << x << " y " << y;
        }
}

TEST(StripPress, TakenAndRefusedPresses) {
    State strip;
    EXPECT_EQ(strip.MouseDown(0, 40), 0);
    EXPECT_TRUE(strip.IsHeld(0));
    EXPECT_EQ(strip.Value(), 0);
    EXPECT_EQ(strip.PressX(), 0);
    // A second press at the x of the held one.
    EXPECT_EQ(strip.MouseDown(0, 10), -1);
    EXPECT_EQ(strip.MouseUp(), std::vector<int>{0});
    EXPECT_EQ(strip.PressX(), -1);
    // After the release the same x is taken again.
    EXPECT_EQ(strip.MouseDown(0, 40), 0);
    strip.MouseUp();
    // Outside the strip and beyond key 127.
    for (int x : {-1, 676, 677}) EXPECT_EQ(strip.MouseDown(x, 40), -1) << x;
    EXPECT_EQ(strip.MouseDown(675, 10), -1);
}

// Key 128 answers in the upper rows at x 675; the press there is refused, and a
// press at the same x in the lower rows reaches key 127.
TEST(StripPress, RefusedPressDoesNotRefuseTheNextPressAtItsX) {
    State strip;
    EXPECT_EQ(strip.MouseDown(675, 10), -1);
    EXPECT_EQ(strip.MouseDown(675, 40), 127);
    EXPECT_EQ(strip.HighlightX(), 666);
    EXPECT_EQ(strip.HighlightShape(), DorGorA);
    EXPECT_EQ(strip.MouseUp(), std::vector<int>{127});
}

TEST(StripPress, HighlightFollowsThePressedKey) {
    State strip;
    EXPECT_EQ(strip.MouseDown(323, 10), 61);  // C#5
    EXPECT_EQ(strip.HighlightX(), 321);
    EXPECT_EQ(strip.HighlightShape(), BlackKey);
    EXPECT_EQ(strip.Value(), 61);
    EXPECT_EQ(strip.MouseUp(), std::vector<int>{61});
    EXPECT_FALSE(strip.IsHeld(61));
    EXPECT_EQ(strip.Value(), 61);
}

TEST(StripHover, ReportsOnlyANewKey) {
    State strip;
    EXPECT_EQ(strip.MouseMove(2, 40), -1);  // key 0, the start value
    EXPECT_EQ(strip.MouseMove(8, 10), 1);
    EXPECT_EQ(strip.MouseMove(10, 10), -1);
    EXPECT_EQ(strip.MouseMove(2, 40), 0);
    EXPECT_EQ(strip.MouseMove(676, 10), -1);  // key 128
    EXPECT_EQ(strip.MouseMove(700, 10), -1);
    EXPECT_EQ(strip.MouseMove(675, 40), 127);
}

TEST(StripValue, SetsTheKeyAndItsHighlight) {
    State strip;
    strip.SetValue(64);
    EXPECT_EQ(strip.Value(), 64);
    EXPECT_EQ(strip.HighlightX(), 333);
    EXPECT_EQ(strip.HighlightShape(), EorB);
    strip.SetValue(128);
    strip.SetValue(-1);
    EXPECT_EQ(strip.Value(), 64);
    EXPECT_EQ(strip.HighlightX(), 333);
    EXPECT_FALSE(strip.IsHeld(64));
}
