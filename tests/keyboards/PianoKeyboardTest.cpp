#include <gtest/gtest.h>

#include <vector>

#include "keyboards/PianoGeometry.h"
#include "keyboards/PianoKeyState.h"

using namespace PianoGeometry;

namespace {
struct Point {
    int x;
    int y;
    int key;
};
}

// Every edge between two keys, in both row bands, in the first octave and the
// ones after it; the step editor's and the virtual piano's keyboards share it.
TEST(PianoZones, EdgesBetweenKeys) {
    const std::vector<Point> cases = {
        // C and C#: C#'s zone starts one column left of its picture.
        {0, 0, 0},      {9, 62, 0},     {10, 62, 1},    {10, 63, 0},    {21, 62, 1},   {21, 63, 2},
        {17, 95, 0},    {18, 95, 2},    {22, 0, 2},     {31, 0, 2},     {32, 0, 3},    {42, 0, 3},
        {43, 0, 4},     {35, 80, 2},    {36, 80, 4},    {53, 80, 4},    {54, 80, 5},   {64, 0, 5},
        {65, 0, 6},     {75, 0, 6},     {76, 0, 7},     {71, 70, 5},    {72, 70, 7},   {83, 0, 7},
        {84, 0, 8},     {94, 0, 8},     {95, 0, 9},     {89, 70, 7},    {90, 70, 9},   {103, 0, 9},
        {104, 0, 10},   {114, 0, 10},   {115, 0, 11},   {107, 70, 9},   {108, 70, 11}, {125, 0, 11},
        {125, 95, 11},  {126, 0, 12},   {136, 0, 13},   {136, 63, 12},
        // The last keys of a 744-pixel keyboard, and keys beyond 127 that the
        // callers drop.
        {743, 0, 70},   {743, 63, 71},  {1332, 95, 127}, {1350, 70, 129},
        // Left of the keyboard.
        {-1, 0, -1},    {-1, 80, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(PianoZone(c.x, c.y), c.key) << "x " << c.x << " y " << c.y;
}

TEST(PianoLayout, KeyPicturesAndWhatShowsOfThem) {
    struct Case {
        int key;
        KeyRect bounds;
        std::vector<KeyRect> face;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 18, 96}, {{0, 0, 11, 63}, {0, 63, 18, 33}}},
        {1, {11, 0, 11, 63}, {{11, 0, 11, 63}}},
        {2, {18, 0, 18, 96}, {{22, 0, 10, 63}, {18, 63, 18, 33}}},
        {4, {36, 0, 18, 96}, {{43, 0, 11, 63}, {36, 63, 18, 33}}},
        {5, {54, 0, 18, 96}, {{54, 0, 11, 63}, {54, 63, 18, 33}}},
        {7, {72, 0, 18, 96}, {{76, 0, 8, 63}, {72, 63, 18, 33}}},
        {9, {90, 0, 18, 96}, {{95, 0, 9, 63}, {90, 63, 18, 33}}},
        {11, {108, 0, 18, 96}, {{115, 0, 11, 63}, {108, 63, 18, 33}}},
        {13, {137, 0, 11, 63}, {{137, 0, 11, 63}}},
        {127, {1332, 0, 18, 96}, {{1336, 0, 8, 63}, {1332, 63, 18, 33}}},
        {128, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyBounds(c.key), c.bounds) << c.key;
        EXPECT_EQ(KeyFace(c.key), c.face) << c.key;
    }
}

// Drawing the faces in any order paints each pixel of an octave's key rows once.
TEST(PianoLayout, FacesOfAnOctaveCoverItsKeyRowsOnce) {
    std::vector<int> count(static_cast<std::size_t>(OctaveWidth * KeyRows), 0);
    for (int key = 12; key < 24; ++key)
        for (const auto& r : KeyFace(key))
            for (int y = r.top; y < r.top + r.height; ++y)
                for (int x = r.left; x < r.left + r.width; ++x) {
                    ASSERT_GE(x, OctaveWidth);
                    ASSERT_LT(x, 2 * OctaveWidth);
                    ++count[static_cast<std::size_t>(y * OctaveWidth + x - OctaveWidth)];
                }
    for (std::size_t i = 0; i < count.size(); ++i)
        ASSERT_EQ(count[i], 1) << "x " << i % OctaveWidth << " y " << i / OctaveWidth;
}

TEST(PianoLayout, KeysDrawnForAWidth) {
    struct Case {
        int width;
        int keys;
    };
    // 744: the virtual piano, its last key cut at 738; 754: the step editor;
    // 54 and 1334: the virtual piano at its narrowest and widest.
    for (const auto& c : std::vector<Case>{{0, 0}, {1, 1}, {12, 2}, {54, 5}, {744, 72}, {754, 72}, {1334, 128}, {5000, 128}})
        EXPECT_EQ(DrawnKeys(c.width), c.keys) << c.width;
    EXPECT_EQ(KeyLeft(71), 738);
}

TEST(PianoLayout, OctaveLabelsOfTheStepEditor) {
    const auto labels = OctaveLabels(0);
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels.front(), (OctaveLabel{20, 10, "C0", "0"}));
    EXPECT_EQ(labels[1], (OctaveLabel{145, 10, "C1", "12"}));
    EXPECT_EQ(labels.back(), (OctaveLabel{770, 10, "C6", "72"}));
    EXPECT_EQ(OctaveLabels(5).front(), (OctaveLabel{20, 10, "C5", "60"}));
    EXPECT_EQ(OctaveLabels(5).back(), (OctaveLabel{770, 10, "C11", "132"}));
}

TEST(PianoPress, RefusedPresses) {
    struct Case {
        const char* name;
        int x;
        int y;
        int width;
        bool contextual;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"contextual click", 5, 50, 744, true, false},
        {"left of the keys", -1, 50, 744, false, false},
        {"last column", 743, 50, 744, false, true},
        {"right of the keys", 744, 50, 744, false, false},
        {"above the keys", 5, -1, 744, false, false},
        {"lowest key row", 5, 95, 744, false, true},
        {"status strip", 5, 96, 744, false, false},
        {"key beyond 127", 1350, 70, 2000, false, false},
    };
    for (const auto& c : cases) {
        PianoKeyState keys;
        const auto press = keys.MouseDown(c.x, c.y, c.width, c.contextual);
        EXPECT_EQ(press.taken, c.taken) << c.name;
        EXPECT_EQ(press.keyOn >= 0, c.taken) << c.name;
    }
}

TEST(PianoPress, FirstPressStrikesAndTheReleaseReportsIt) {
    PianoKeyState keys;
    const auto press = keys.MouseDown(0, 50, 744, false);
    EXPECT_TRUE(press.taken);
    EXPECT_EQ(press.keyOn, 0);
    EXPECT_TRUE(keys.ShowDown(press.keyOn));
    EXPECT_TRUE(keys.IsDown(0));
    EXPECT_EQ(keys.LastKey(), 0);
    EXPECT_EQ(keys.LastX(), 0);
    EXPECT_EQ(keys.MouseUp(), std::vector<int>{0});
    EXPECT_FALSE(keys.IsDown(0));
    EXPECT_EQ(keys.LastKey(), -1);
    EXPECT_EQ(keys.LastX(), -1);
}

// The step editor shows the current note pressed; pressing it strikes nothing,
// and the release still lets it go.
TEST(PianoPress, PressOnTheKeyTheHostShowsPressed) {
    PianoKeyState keys;
    keys.ShowDown(60);
    const auto press = keys.MouseDown(630, 70, 754, false);
    EXPECT_TRUE(press.taken);
    EXPECT_EQ(press.keyOn, -1);
    EXPECT_EQ(keys.MouseUp(), std::vector<int>{60});
}

TEST(PianoPress, ReleaseReportsEveryKeyShownPressedInRisingOrder) {
    PianoKeyState keys;
    keys.ShowDown(40);  // lit by incoming notes
    keys.ShowDown(3);
    const auto press = keys.MouseDown(20, 80, 744, false);
    keys.ShowDown(press.keyOn);
    EXPECT_EQ(keys.MouseUp(), (std::vector<int>{2, 3, 40}));
    EXPECT_EQ(keys.MouseUp(), std::vector<int>{});
}

TEST(PianoDrag, Glissando) {
    PianoKeyState keys;
    keys.ShowDown(keys.MouseDown(5, 80, 744, false).keyOn);
    std::vector<int> struck;
    for (int x : {10, 20, 30, 40, 45}) {
        const int key = keys.MouseDrag(x, 80, 744, true);
        if (key >= 0) {
            struck.push_back(key);
            keys.ShowDown(key);
        }
    }
    EXPECT_EQ(struck, (std::vector<int>{2, 4}));
    // Back onto C, still pressed: struck again.
    EXPECT_EQ(keys.MouseDrag(5, 80, 744, true), 0);
    keys.ShowDown(0);
    EXPECT_EQ(keys.MouseUp(), (std::vector<int>{0, 2, 4}));
}

TEST(PianoDrag, IgnoredPositions) {
    PianoKeyState keys;
    keys.ShowDown(keys.MouseDown(15, 30, 744, false).keyOn);  // C#
    EXPECT_EQ(keys.LastKey(), 1);
    // Straight down onto the white key below: the same x strikes nothing.
    EXPECT_EQ(keys.MouseDrag(15, 80, 744, true), -1);
    // Out of the key rows: ignored, and x is not taken as handled.
    EXPECT_EQ(keys.MouseDrag(30, 100, 744, true), -1);
    EXPECT_EQ(keys.LastX(), 15);
    EXPECT_EQ(keys.MouseDrag(744, 50, 744, true), -1);
    // Without glissando nothing at all.
    EXPECT_EQ(keys.MouseDrag(40, 80, 744, false), -1);
    EXPECT_EQ(keys.MouseDrag(40, 80, 744, true), 4);
}

TEST(PianoKeys, KeysOutsideTheKeyboardChangeNothing) {
    PianoKeyState keys;
    keys.ShowDown(5);
    for (int key : {-1, 128, 200}) {
        EXPECT_FALSE(keys.ShowDown(key));
        EXPECT_FALSE(keys.ShowUp(key));
        EXPECT_FALSE(keys.IsDown(key));
    }
    EXPECT_EQ(keys.LastKey(), 5);
    EXPECT_EQ(keys.MouseUp(), std::vector<int>{5});
}
