/*
 * Tests a sequencer track in two layers: free helpers that turn pointer positions into steps,
 * zones and levels and lay out each step's picture and texts, and a State object that turns
 * presses, drags and wheel turns into proposals. Proposals travel through ParameterRouting to a
 * Wire that records them, and repaints and key-picker requests go to a recording Outlet. The Track
 * fixture installs the wire and places the track as the panel does. Tests then compare the exact
 * sequence of parameter/value pairs sent and steps repainted.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "params/ParameterRouting.h"
#include "sequencer/SequencerTrack.h"
#include "support/SharedState.h"

using namespace SequencerTrack;

namespace {
using Proposal = std::pair<int, int>;  // parameter, value as it reached the wire

// Records every NRPN the routing emits, in order, so tests can compare whole sequences, including
// repeats.
class Wire : public ParameterRouting::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { sent.push_back({parameter, value}); }
    std::vector<Proposal> sent;
};

// Records each repainted step and each key-picker target, in call order.
class Outlet : public TrackOutlet {
public:
    void StepChanged(int step) override { painted.push_back(step); }
    void ShowKeyPicker(int target) override { pickers.push_back(target); }
    std::vector<int> painted;
    std::vector<int> pickers;
};

// A track placed as the sequencer panel places track t, at zoom 1 or 1.5, whose
// proposals travel the routing to a recording wire.
class Track : public SharedStateTest {
protected:
    // The base SetUp runs first, then the model and the wire are set, so every proposal made
    // during the test reaches this fixture's wire.
    void SetUp() override {
        SharedStateTest::SetUp();
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Outlets::Wire.Set(&wire);
    }
    // Sets the index before the outlet, zoom and bounds, then forgets the repaints caused by
    // placing. For track 1 at zoom 1, the bounds are 137, 167, 458, 164. The DragAtZoomOneAndAHalf
    // test shows a height of 246 at zoom 1.5.
    void Place(int seqIndex, float zoom = 1.0f) {
        track.SetIndex(seqIndex);
        track.SetOutlet(&outlet);
        track.ScaleMe(zoom);
        track.setBounds(Scaled(137, zoom), Scaled(2 + 165 * seqIndex, zoom), Scaled(458, zoom), Scaled(164, zoom));
        outlet.painted.clear();
    }
    // Step s's column centre and a height in each zone, at zoom 1.
    static int X(int step) { return 28 * step + 14; }
    // Heights inside the top button (rows 0-14), slider (15-149) and label (150-163) zones, at
    // zoom 1.
    static constexpr int ButtonY = 5;
    static constexpr int SliderY = 80;
    static constexpr int LabelY = 155;

    State track;
    Outlet outlet;
    Wire wire;
};
}

// Columns are 28 pixels wide at zoom 1 and 42 at 1.5. An x on a column border (0, 28, 42) or past
// the sixteenth column gives -1. At zoom 1, x 447 still lies in step 15 and 448 does not.
TEST(SequencerTrackGeometry, StepColumns) {
    struct Case {
        float zoom;
        int x;
        int step;
    };
    const std::vector<Case> cases = {
        {1.0f, -5, -1}, {1.0f, 0, -1},   {1.0f, 1, 0},     {1.0f, 27, 0},    {1.0f, 28, -1},
        {1.0f, 29, 1},  {1.0f, 447, 15}, {1.0f, 448, -1},  {1.0f, 457, -1},  {1.5f, 0, -1},
        {1.5f, 41, 0},  {1.5f, 42, -1},  {1.5f, 43, 1},    {1.5f, 671, 15},  {1.5f, 672, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindIndex(c.x, c.zoom), c.step) << "zoom " << c.zoom << " x " << c.x;
}

// The label zone covers the last 14 rows at zoom 1: 150 to 163 of 164. At zoom 1.5 with height
// 246, the button covers rows 0 to 21 and the label starts at 225.
TEST(SequencerTrackGeometry, Zones) {
    struct Case {
        float zoom;
        int height;
        int y;
        Zone zone;
    };
    const std::vector<Case> cases = {
        {1.0f, 164, 0, Zone::TopButton},   {1.0f, 164, 14, Zone::TopButton}, {1.0f, 164, 15, Zone::Slider},
        {1.0f, 164, 149, Zone::Slider},    {1.0f, 164, 150, Zone::Label},    {1.0f, 164, 163, Zone::Label},
        {1.5f, 246, 21, Zone::TopButton},  {1.5f, 246, 22, Zone::Slider},    {1.5f, 246, 224, Zone::Slider},
        {1.5f, 246, 225, Zone::Label},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneAt(c.y, c.height, c.zoom), c.zone) << "zoom " << c.zoom << " y " << c.y;
}

// At zoom 1, level 125 sits at y 18 and level 0 at y 143, one level per pixel, so y 80 gives 143 -
// 80 = 63. At zoom 1.5, 125 holds at y 27 or above and 0 at y 214 or below, with the level
// changing about every 1.5 pixels. Positions outside the slider clamp to the ends.
TEST(SequencerTrackGeometry, DragLevels) {
    struct Case {
        float zoom;
        int y;
        int level;
    };
    const std::vector<Case> cases = {
        {1.0f, 18, 125}, {1.0f, 143, 0}, {1.0f, 10, 125}, {1.0f, 160, 0},  {1.0f, 80, 63},
        {1.0f, 19, 124}, {1.5f, 30, 123}, {1.5f, 27, 125}, {1.5f, 31, 122}, {1.5f, 213, 1},
        {1.5f, 214, 0},  {1.5f, 0, 125},  {1.5f, 400, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DragLevel(c.y, c.zoom), c.level) << "zoom " << c.zoom << " y " << c.y;
}

// In key mode, two values make one semitone and odd values carry a "+". For example, 125 is octave
// 5 with remainder 5, giving D+5. 126 and 127 read RST and OFF in both modes.
TEST(SequencerTrackGeometry, Labels) {
    struct Case {
        int value;
        bool keyMode;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, true, "C0"},    {48, true, "C2"},  {125, true, "D+5"}, {1, true, "C+0"},
        {0, false, "0"},    {48, false, "48"}, {125, false, "125"}, {126, true, "RST"},
        {126, false, "RST"}, {127, true, "OFF"}, {127, false, "OFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(LabelText(c.value, c.keyMode), c.text) << c.value << " " << c.keyMode;
}

// Texts centred by their estimated width: 5.4 pixels a byte under a step, 6 on
// the button.
TEST(SequencerTrackGeometry, TextPlaces) {
    struct Case {
        float zoom;
        int height;
        int value;
        Text label;
        Text caption;
    };
    // The label is centred in a 28-pixel column scaled by zoom. "5" is about 5.4 pixels wide, so
    // (28 - 5.4) / 2 gives x 11, and "125" gives (28 - 16.2) / 2, about 6. The caption is dim RST
    // below 126, bright RST at 126 and bright OFF at 127.
    const std::vector<Case> cases = {
        {1.0f, 164, 5, {"5", White, 11, 158, 10.0f}, {"RST", CaptionDim, 4, 10, 10.0f}},
        {1.0f, 164, 48, {"48", White, 9, 158, 10.0f}, {"RST", CaptionDim, 4, 10, 10.0f}},
        {1.0f, 164, 125, {"125", White, 6, 158, 10.0f}, {"RST", CaptionDim, 4, 10, 10.0f}},
        {1.0f, 164, 126, {"RST", White, 6, 158, 10.0f}, {"RST", CaptionBright, 4, 10, 10.0f}},
        {1.0f, 164, 127, {"OFF", White, 6, 158, 10.0f}, {"OFF", CaptionBright, 4, 10, 10.0f}},
        {1.5f, 246, 125, {"125", White, 9, 237, 15.0f}, {"RST", CaptionDim, 6, 15, 15.0f}},
        {1.5f, 246, 5, {"5", White, 17, 237, 15.0f}, {"RST", CaptionDim, 6, 15, 15.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Label(c.value, false, c.height, c.zoom), c.label) << "zoom " << c.zoom << " value " << c.value;
        EXPECT_EQ(TopCaption(c.value, c.zoom), c.caption) << "zoom " << c.zoom << " value " << c.value;
    }
}

// The arguments are step, value, two flags, the track origin, height and zoom. Step places advance
// 28 pixels from origin + 5, so step 15 sits at 142 + 420 = 562. The first flag selects
// SelectedTrack as the track colour, and the second turns 60 into the note label F#2.
TEST(SequencerTrackGeometry, StepPictures) {
    const StepPicture low = LayoutStep(0, 0, false, false, 137, 2, 164, 1.0f);
    // Value 0 puts the thumb at the bottom of the track (y 139) with a 3-pixel bar below it. Value
    // 125 puts the thumb at the top (y 14) with a 128-pixel bar.
    EXPECT_EQ(low.place, (Rect{142, 5, 27, 159}));
    EXPECT_EQ(low.button, (Rect{0, 0, 27, 13}));
    EXPECT_EQ(low.track, (Rect{6, 14, 16, 134}));
    EXPECT_EQ(low.trackColour, Background);
    EXPECT_TRUE(low.hasThumb);
    EXPECT_EQ(low.thumb, (Rect{6, 139, 16, 9}));
    EXPECT_EQ(low.bar, (Rect{7, 148, 14, 3}));
    EXPECT_EQ(low.labelZone, (Rect{0, 149, 27, 10}));

    const StepPicture high = LayoutStep(15, 125, true, false, 137, 2, 164, 1.0f);
    EXPECT_EQ(high.place, (Rect{562, 5, 27, 159}));
    EXPECT_EQ(high.trackColour, SelectedTrack);
    EXPECT_EQ(high.thumb, (Rect{6, 14, 16, 9}));
    EXPECT_EQ(high.bar, (Rect{7, 23, 14, 128}));

    // The reset and rest values, 126 and 127, are drawn without a thumb.
    for (int value : {126, 127}) EXPECT_FALSE(LayoutStep(3, value, false, false, 137, 2, 164, 1.0f).hasThumb) << value;

    const StepPicture zoomed = LayoutStep(15, 60, false, true, 205, 3, 246, 1.5f);
    EXPECT_EQ(zoomed.place, (Rect{842, 7, 40, 239}));
    EXPECT_EQ(zoomed.button, (Rect{0, 0, 40, 19}));
    EXPECT_EQ(zoomed.track, (Rect{9, 21, 24, 201}));
    EXPECT_EQ(zoomed.thumb, (Rect{9, 118, 24, 13}));
    EXPECT_EQ(zoomed.bar, (Rect{10, 131, 22, 96}));
    EXPECT_EQ(zoomed.labelZone, (Rect{0, 224, 40, 15}));
    EXPECT_EQ(zoomed.label.text, "F#2");
}

// Limit clamps to 0 and to 127 on the first track, but only to 126 on the others. QuantizeMe
// rounds down to even. StepParameter is 120 + 16 track + step, so track 2, step 5 gives 157.
TEST(SequencerTrackValues, LimitsQuantizeAndParameters) {
    struct Case {
        int seqIndex;
        int value;
        int limited;
    };
    for (const auto& c : std::vector<Case>{{0, 200, 127}, {1, 200, 126}, {3, 127, 126}, {0, 127, 127},
                                          {2, -5, 0}, {0, 125, 125}})
        EXPECT_EQ(Limit(c.value, c.seqIndex), c.limited) << c.seqIndex << " " << c.value;
    for (const auto& [value, even] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {60, 60}, {61, 60}, {127, 126}})
        EXPECT_EQ(QuantizeMe(value), even) << value;
    EXPECT_EQ(StepParameter(0, 0), 120);
    EXPECT_EQ(StepParameter(0, 5), 125);
    EXPECT_EQ(StepParameter(2, 5), 157);
    EXPECT_EQ(StepParameter(3, 15), 183);
}

// On the first track a press goes level → 126 → 127 → level, and on other tracks level ↔ 126. The
// level is remembered in kept. A track loaded at 126 or 127 with kept 0 returns to 0.
TEST(SequencerTrackValues, TopButtonCycles) {
    struct Case {
        const char* name;
        int seqIndex;
        int start;
        int kept;
        std::vector<int> values;  // after each press
    };
    const std::vector<Case> cases = {
        {"track 1", 0, 60, 0, {126, 127, 60, 126}},
        {"track 3", 2, 60, 0, {126, 60, 126, 60}},
        {"track 2 loaded at reset", 1, 126, 0, {0, 126, 0}},
        {"track 1 loaded at rest", 0, 127, 0, {0, 126, 127}},
        {"track 4 keeps its last level", 3, 126, 33, {33, 126}},
    };
    for (const auto& c : cases) {
        int value = c.start;
        int kept = c.kept;
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Value and kept are threaded from each press into the next, as the track does between
            // presses.
            const ButtonStep next = TopButton(value, kept, c.seqIndex);
            value = next.value;
            kept = next.kept;
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << c.name;
    }
}

// Presses on the top button go out as parameter 120 + 16 track + step.
TEST_F(Track, TopButtonProposesEachStep) {
    Place(0);
    track.SetValue(5, 60, false);
    // Starting from 60, the three presses propose 126, 127 and back to 60 on parameter 125.
    // Painted gets four entries: one from SetValue and one per press.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(track.MouseDown(X(5), ButtonY));
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{125, 126}, {125, 127}, {125, 60}}));
    EXPECT_EQ(track.Value(5), 60);
    EXPECT_EQ(outlet.painted, (std::vector<int>{5, 5, 5, 5}));

    // An unplaced State still proposes through the installed wire. Track index 2's second press
    // brings 60 back on parameter 120 + 32 = 152.
    State third;
    third.SetIndex(2);
    third.SetValue(0, 60, false);
    third.MouseDown(X(0), ButtonY);
    third.MouseDown(X(0), ButtonY);
    EXPECT_EQ(wire.sent.back(), (Proposal{152, 60}));
}

TEST_F(Track, PressesOnBordersAndInZones) {
    Place(1);
    // x 28 is a column border, so the press is refused and leaves no current step.
    EXPECT_FALSE(track.MouseDown(28, SliderY));
    EXPECT_EQ(track.CurrentStep(), -1);
    EXPECT_TRUE(track.MouseDown(X(3), SliderY));
    EXPECT_TRUE(track.SliderPressed());
    EXPECT_FALSE(track.LabelPressed());
    EXPECT_TRUE(track.MouseDown(X(3), LabelY));
    EXPECT_TRUE(track.LabelPressed());
    EXPECT_FALSE(track.SliderPressed());
    // A press in the slider zone alone changes nothing.
    EXPECT_TRUE(wire.sent.empty());
    EXPECT_TRUE(outlet.painted.empty());
}

// In the default mode the drag keeps editing step 3 (parameter 139) whatever the x. y 80 gives
// level 63 and y 43 gives 143 - 43 = 100, while step 9 stays at 0.
TEST_F(Track, SlidersModeKeepsEditingThePressedStep) {
    Place(1);
    track.MouseDown(X(3), SliderY);
    // Moving to other columns at the same height gives the same level, so only the first drag
    // sends.
    for (int x : {X(3), X(6), X(9)}) track.MouseDrag(x, 80);
    track.MouseDrag(X(9), 43);
    track.MouseDrag(X(9), 43);  // the same level proposes nothing
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{139, 63}, {139, 100}}));
    EXPECT_EQ(track.Value(9), 0);
}

// y 93 gives level 50 on each step crossed. The borders 112 and 168 and x 500 past the last column
// send nothing, and the pointer ending off every column leaves no current step.
TEST_F(Track, PenModeEditsTheStepUnderThePointer) {
    Place(0);
    track.ChangeDrawMode(Pen);
    track.MouseDown(X(3), SliderY);
    for (int x : {X(3), 112, X(4), X(5), 168, 500}) track.MouseDrag(x, 93);
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{123, 50}, {124, 50}, {125, 50}}));
    EXPECT_EQ(track.CurrentStep(), -1);
}

// Only the button press sends (parameter 122, value 126). Drags after a label or button press
// change nothing.
TEST_F(Track, NoDragAfterAPressOutsideTheSlider) {
    Place(0);
    track.MouseDown(X(2), LabelY);
    track.MouseDrag(X(2), 80);
    track.MouseDown(X(2), ButtonY);
    track.MouseDrag(X(2), 80);
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{122, 126}}));
}

// At zoom 1.5, x 50 falls in step 1 (42-83) and y 21 is the last top-button row. x 42 is a border
// and is refused.
TEST_F(Track, DragAtZoomOneAndAHalf) {
    Place(0, 1.5f);
    EXPECT_EQ(track.Height(), 246);
    EXPECT_TRUE(track.MouseDown(50, 100));  // step 1
    track.MouseDrag(50, 30);
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{121, 123}}));
    EXPECT_TRUE(track.MouseDown(50, 21));  // step 1's top button
    EXPECT_EQ(wire.sent.back(), (Proposal{121, 126}));
    EXPECT_FALSE(track.MouseDown(42, 100));
}

// Each wheel event moves one level in the direction of delta × wheelStep and then limits the
// result. That is why delta -3 with a reversed step moves 10 up to 11, and why track 2 stays at
// 126. The stored value is always proposed, even when unchanged.
TEST_F(Track, Wheel) {
    struct Case {
        const char* name;
        int seqIndex;
        int start;
        int delta;
        int wheelStep;
        int stored;
    };
    const std::vector<Case> cases = {
        {"track 1 up from reset to rest", 0, 126, 1, 1, 127},
        {"track 2 up stays at reset", 1, 126, 1, 1, 126},
        {"down from reset", 1, 126, -1, 1, 125},
        {"down at 0", 2, 0, -1, 1, 0},
        {"reversed up", 0, 10, 1, -1, 9},
        {"reversed down", 0, 10, -3, -1, 11},
    };
    for (const auto& c : cases) {
        wire.sent.clear();
        Place(c.seqIndex);
        track.SetValue(7, c.start, false);
        EXPECT_FALSE(track.MouseWheel(X(7), ButtonY, c.delta, c.wheelStep)) << c.name;
        EXPECT_EQ(track.Value(7), c.stored) << c.name;
        EXPECT_EQ(wire.sent, (std::vector<Proposal>{{StepParameter(c.seqIndex, 7), c.stored}})) << c.name;
    }
    wire.sent.clear();
    // A zero delta or a position on a column border leaves no current step and sends nothing.
    EXPECT_FALSE(track.MouseWheel(X(7), SliderY, 0, 1));
    EXPECT_FALSE(track.MouseWheel(28 * 7, SliderY, 1, 1));
    EXPECT_EQ(track.CurrentStep(), -1);
    EXPECT_TRUE(wire.sent.empty());
}

// SetValue returns the stored, limited value, or -1 for a step outside 0-15, which sends nothing.
// With the flag set it proposes even an unchanged value: parameter 140 is track index 1, step 4.
TEST_F(Track, SetValueLimitsAndProposesOnlyWhenAsked) {
    for (int seqIndex : {0, 1}) {
        Place(seqIndex);
        EXPECT_EQ(track.SetValue(4, 200, false), seqIndex == 0 ? 127 : 126);
        EXPECT_EQ(track.SetValue(4, -5, false), 0);
    }
    EXPECT_TRUE(wire.sent.empty());
    EXPECT_EQ(track.SetValue(16, 10, true), -1);
    EXPECT_EQ(track.SetValue(-1, 10, true), -1);
    EXPECT_TRUE(wire.sent.empty());
    // Proposed even when nothing changed.
    track.SetValue(4, 0, true);
    EXPECT_EQ(wire.sent, (std::vector<Proposal>{{140, 0}}));
}

// The picker opens on release only if the press was on a label while key mode is on. Its target is
// the step's parameter: 120 + 32 + 5 = 157. The label press stays current across the first
// release, and a slider press releases without a picker.
TEST_F(Track, ReleaseOnANoteLabelOpensTheKeyPicker) {
    Place(2);
    track.MouseDown(X(5), LabelY);
    track.MouseUp(0, 0);
    EXPECT_TRUE(outlet.pickers.empty());
    track.SetKeyMode(true);
    track.MouseUp(0, 0);
    track.MouseDown(X(5), SliderY);
    track.MouseUp(0, 0);
    EXPECT_EQ(outlet.pickers, std::vector<int>{157});
}

// Each call replaces the selection with the inclusive range, clamped to steps 0-15. A reversed
// range or false leaves nothing selected.
TEST_F(Track, SelectSliders) {
    Place(0);
    const auto selected = [this] {
        std::vector<int> steps;
        for (int step = 0; step < Steps; ++step)
            if (track.Selected(step)) steps.push_back(step);
        return steps;
    };
    track.SelectSliders(2, 5, true);
    EXPECT_EQ(selected(), (std::vector<int>{2, 3, 4, 5}));
    track.SelectSliders(4, 2, true);
    EXPECT_EQ(selected(), std::vector<int>{});
    track.SelectSliders(-3, 20, true);
    EXPECT_EQ(selected().size(), 16u);
    track.SelectSliders(0, 15, false);
    EXPECT_EQ(selected(), std::vector<int>{});
}

// Feeding the track its own values repaints all 16 steps, keeps them unchanged and, without the
// flag, sends nothing.
TEST_F(Track, SetValueSReRendersFromItsOwnValues) {
    Place(1);
    track.SetValue(0, 60, false);
    outlet.painted.clear();
    track.SetValueS(track.Values(), false);
    EXPECT_EQ(outlet.painted.size(), 16u);
    EXPECT_EQ(track.Value(0), 60);
    EXPECT_TRUE(wire.sent.empty());
}
