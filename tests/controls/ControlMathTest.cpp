#include <gtest/gtest.h>

#include "controls/ControlMath.h"

using namespace ControlMath;

TEST(KnobFrame, FollowsTheValueAcrossTheRange) {
    const struct {
        int min, max, value, frame;
    } cases[] = {
        {0, 120, 0, 0},   {0, 120, 3, 1},    {0, 120, 60, 27},   {0, 120, 119, 55}, {0, 120, 120, 55},
        {30, 250, 30, 0}, {30, 250, 31, 0},  {30, 250, 140, 27}, {30, 250, 250, 55},
        {0, 1, 0, 0},     {0, 1, 1, 55},     {0, 127, 64, 28},
        {0, 120, 500, 56}, {0, 120, -40, 0},  // beyond the range: the film's ends
        {5, 5, 5, 0},      // an empty range shows the first frame instead of dividing by zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(KnobFrame(c.value, c.min, c.max), c.frame) << c.min << ".." << c.max << " value " << c.value;
}

TEST(KnobTurn, AngleAroundTheCentreGivesTheOffset) {
    // A knob 65 wide (c = 32) over 0..127; the sweep starts 35 degrees past straight down.
    const struct {
        int x, y, offset;
    } cases[] = {
        {32, 60, 0},   {24, 64, 0},   {20, 64, 0},     // straight below and the left half of the dead sector
        {0, 32, 24},   {32, 0, 63},   {64, 32, 102},   // left, up, right
        {60, 60, 122}, {33, 64, 127}, {31, 64, 0},     // lower right; either side of straight down
        {10, 10, 43},  {54, 10, 83},                   // the two upper quadrants
    };
    for (const auto& c : cases) {
        const auto offset = KnobTurn(c.x, c.y, 32, 0, 127);
        ASSERT_TRUE(offset.has_value());
        EXPECT_EQ(*offset, c.offset) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(KnobTurn, NothingAtTheCentreAndNothingToTurnInAnEmptyRange) {
    EXPECT_FALSE(KnobTurn(32, 32, 32, 0, 127).has_value());
    EXPECT_EQ(KnobTurn(0, 32, 32, 7, 7), 0);
}

TEST(LinearKnobValue, VerticalAndDiagonalModes) {
    const struct {
        int mode, start, max, dx, dy;
        std::optional<int> value;
    } cases[] = {
        {1, 64, 127, 0, -10, 74},   {1, 64, 127, 0, 10, 54},  {1, 64, 127, 0, -150, 214},  // clamped later
        {1, 3, 5, 0, 7, 3},         {1, 3, 5, 0, 15, 2},      {1, 3, 5, 0, -29, 4},  // 15 pixels a step
        {1, 64, 127, 40, 0, 64},                                                    // sideways does nothing
        {2, 64, 127, 10, 10, 64},   {2, 64, 127, 10, -10, 84}, {2, 64, 127, -10, 0, 54},
        {2, 3, 5, 14, 0, 3},        {2, 3, 5, 15, 0, 4},
        {0, 64, 127, 0, -10, std::nullopt}, {3, 64, 127, 0, -10, std::nullopt}, {-1, 64, 127, 5, 5, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinearKnobValue(c.mode, c.start, c.max, c.dx, c.dy), c.value)
            << "mode " << c.mode << " d(" << c.dx << ", " << c.dy << ")";
}

TEST(WheelValue, OneStepPerEventByTheSignOnly) {
    EXPECT_EQ(WheelValue(10, -3, 1), 9);
    EXPECT_EQ(WheelValue(10, 2, 1), 11);
    EXPECT_EQ(WheelValue(10, -120, -1), 11);
    EXPECT_EQ(WheelValue(10, 120, -1), 9);
    EXPECT_FALSE(WheelValue(10, 0, 1).has_value());
}

TEST(CrossesDeadSector, JumpsToAnEndFromTheFarHalfOnly) {
    const struct {
        int value, shown;
        bool crosses;
    } cases[] = {
        {127, 10, true}, {127, 63, true}, {127, 64, false}, {127, 120, false},
        {0, 120, true},  {0, 64, true},   {0, 63, false},   {0, 5, false},
        {126, 10, false}, {1, 120, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossesDeadSector(c.value, c.shown, 0, 127), c.crosses) << c.value << " shown " << c.shown;
}

TEST(PanelSlider, PositionAndValueFollowTheRange) {
    EXPECT_EQ(PanelSliderRange(0, 127), 2);
    EXPECT_EQ(PanelSliderRange(0, 60), 0);
    EXPECT_EQ(PanelSliderPosition(127, 127, 2), 1);
    EXPECT_EQ(PanelSliderPosition(0, 127, 2), 64);
    EXPECT_EQ(PanelSliderPosition(0, 60, 0), 1);  // no travel: the top, not a division by zero
    EXPECT_EQ(PanelSliderValue(15, 127, 2), 127);
    EXPECT_EQ(PanelSliderValue(16, 127, 2), 127);
    EXPECT_EQ(PanelSliderValue(17, 127, 2), 125);
    EXPECT_EQ(PanelSliderValue(14, 127, 2), 129);  // one pixel above: one Range more, for the proposal to clamp
}

TEST(ClickZones, StrictAndInclusiveEdges) {
    const struct {
        int x, y;
        bool strict, inclusive;
    } cases[] = {
        {0, 5, false, true},   {5, 0, false, true},  {1, 1, true, true},  {49, 14, true, true},
        {50, 7, false, true},  {7, 15, false, true}, {51, 7, false, false}, {-1, 7, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsideStrict(c.x, c.y, 50, 15), c.strict) << c.x << ", " << c.y;
        EXPECT_EQ(InsideInclusive(c.x, c.y, 50, 15), c.inclusive) << c.x << ", " << c.y;
    }
}

TEST(ClickZones, LedsAndValueBoxFollowTheZoom) {
    EXPECT_TRUE(OnLeftLed(24, 1.0f));
    EXPECT_FALSE(OnLeftLed(25, 1.0f));
    EXPECT_TRUE(OnLeftLed(49, 2.0f));
    EXPECT_FALSE(OnLeftLed(50, 2.0f));
    for (int x = 23; x <= 42; ++x) EXPECT_TRUE(OnCentredLed(x, 65, 1.0f)) << x;
    EXPECT_FALSE(OnCentredLed(22, 65, 1.0f));
    EXPECT_FALSE(OnCentredLed(43, 65, 1.0f));
    EXPECT_TRUE(OnValueBox(17, 1.0f));
    EXPECT_FALSE(OnValueBox(18, 1.0f));
    EXPECT_TRUE(OnValueBox(26, 1.5f));  // the box is 27 pixels high at 150 %
    EXPECT_FALSE(OnValueBox(9, 0.5f));  // and 9 at 50 %
}

TEST(Placing, CentredLedAndCaptionsByEstimate) {
    EXPECT_EQ(CentredLedLeft(65, 1.0f), 22);
    EXPECT_EQ(CentredLedLeft(68, 1.0f), 24);
    EXPECT_EQ(CentredLedLeft(100, 1.0f), 40);
    EXPECT_EQ(CentredTextLeft(65, 2, 5.4, 1.0f), 27);    // a two-byte knob value
    EXPECT_EQ(CentredTextLeft(65, 10, 5.6, 1.0f), 4);    // "Osc 1 Freq"
    EXPECT_EQ(CentredTextLeft(65, 10, 5.6, 1.5f), 6);
    EXPECT_EQ(CentredTextLeft(100, 11, 5.6, 1.0f), 19);  // "Adj Osc 1+2"
    EXPECT_EQ(CentredTextLeft(50, 4, 5.4, 1.0f), 14);    // "Snap" on a toolbar button
    EXPECT_EQ(CentredTextLeft(60, 2, 6.0, 1.0f), 24);    // "OK", resting
    EXPECT_EQ(CentredTextLeft(60, 2, 5.5, 1.0f), 24);    // and pressed
    EXPECT_EQ(Scaled(65, 1.5f), 97);
    EXPECT_EQ(Scaled(26, 0.5f), 13);
}

TEST(VirtualPianoWheel, DragAndThumbOverTheTrack) {
    const float range = WheelRange(0, 127, 140, 20);
    EXPECT_FLOAT_EQ(range, 127.0f / 120);
    EXPECT_EQ(WheelDragValue(-30, 0, 127, range), 127);  // above the top edge
    EXPECT_EQ(WheelDragValue(10, 0, 127, range), 127);
    EXPECT_EQ(WheelDragValue(11, 0, 127, range), 126);
    EXPECT_EQ(WheelDragValue(12, 0, 127, range), 125);
    EXPECT_EQ(WheelDragValue(131, 0, 127, range), 0);
    EXPECT_EQ(WheelDragValue(400, 0, 127, range), 0);  // below the track
    EXPECT_EQ(WheelThumbTop(127, 127, range), 0);
    EXPECT_EQ(WheelThumbTop(0, 127, range), 120);  // the thumb's bottom at the track's bottom
    EXPECT_EQ(WheelThumbTop(64, 127, range), 59);
    // No travel or no range: the thumb rests at the top and a drag gives Max.
    EXPECT_EQ(WheelRange(0, 127, 20, 20), 0.0f);
    EXPECT_EQ(WheelRange(5, 5, 140, 20), 0.0f);
    EXPECT_EQ(WheelThumbTop(3, 127, 0.0f), 0);
    EXPECT_EQ(WheelDragValue(90, 0, 127, 0.0f), 127);
}
