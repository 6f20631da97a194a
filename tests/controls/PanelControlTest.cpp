/*
 * Drives one PanelControl through set-up, zoom, value setting and mouse input, and checks what it
 * shows and what it sends to a RecordingListener. The fixture's Make initialises the control and
 * hands it the listener, no caption source and a preferences getter that returns the fixture's
 * prefs, so a test can change drag mode or wheel step between calls. Route turns the listener into
 * the routing: each value proposal is set straight back on the control without sending, so the
 * shown value follows the drag. Value builds the proposal expected from a control made by Make.
 */
#include <gtest/gtest.h>

#include "RecordingListener.h"
#include "controls/PanelControl.h"

namespace {

// One control, listener and preferences object per test, fresh for each TEST_F.
class PanelControlTest : public ::testing::Test {
protected:
    // A control standing for parameter 7, value-description 12, NRPN 40.
    PanelControl& Make(int kind, int width, int height, int min, int max) {
        control.InitializeMe(7, "Cutoff", 100, 60, width, height, min, max, kind, 12, 0);
        control.NRPN = 40;
        // The getter returns prefs by value on each call, so a change to prefs is seen at the
        // control's next read.
        control.SetServices({&listener, nullptr, [this] { return prefs; }});
        return control;
    }
    // Plays the routing: every proposal comes straight back as the shown value.
    void Route() {
        // Setting back with false sends nothing, so the routing cannot loop.
        listener.callBack = [this](int, int value) { control.setValue(value, false); };
    }

    PanelControl control;
    RecordingListener listener;
    InputPrefs prefs;
};

// Kind 1, index 7, parameter 12 and NRPN 40 match what Make gives the control, with the flag set.
Proposal Value(int value) { return {1, 7, 12, 40, value, true}; }

}

TEST_F(PanelControlTest, SetUpPlacesTheKnobSixteenAboveItsCatalogueTopAndScales) {
    control.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, ControlKind::Knob, 0, 0);
    EXPECT_EQ(control.Left, 20);
    // Set up with top 42, the knob lands at 26, sixteen above.
    EXPECT_EQ(control.Top, 26);
    EXPECT_EQ(control.Width, 65);
    EXPECT_EQ(control.Height, 64);
    EXPECT_EQ(control.mTop, 26.0f);
    EXPECT_EQ(control.Range, 120);
    EXPECT_EQ(control.KnobIndex, 0);
    EXPECT_EQ(control.xValue, 0);
    EXPECT_EQ(control.ScaleWN, 1.0f);

    const struct {
        float factor;
        int left, top, width, height;
    } zooms[] = {{1.5f, 30, 39, 97, 96}, {0.5f, 10, 13, 32, 32}, {1.0f, 20, 26, 65, 64}};
    for (const auto& z : zooms) {
        control.ScaleMe(z.factor);
        EXPECT_EQ(control.Left, z.left) << z.factor;
        EXPECT_EQ(control.Top, z.top) << z.factor;
        EXPECT_EQ(control.Width, z.width) << z.factor;
        EXPECT_EQ(control.Height, z.height) << z.factor;
    }
}

TEST_F(PanelControlTest, SetValueClampsShowsTheFrameAndProposesOnlyWhenAsked) {
    Make(ControlKind::Knob, 65, 64, 0, 120);
    const struct {
        int value, shown, frame;
    } cases[] = {{0, 0, 0}, {3, 3, 1}, {60, 60, 27}, {119, 119, 55}, {120, 120, 55}, {200, 120, 55}, {-5, 0, 0}};
    for (const auto& c : cases) {
        control.setValue(c.value, false);
        EXPECT_EQ(control.xValue, c.shown) << c.value;
        EXPECT_EQ(control.KnobIndex, c.frame) << c.value;
        // Even when clamped, the caption is the text of the value passed, so 200 reads "200".
        EXPECT_EQ(control.xCaption, std::to_string(c.value)) << "the text is the one of the value given";
    }
    EXPECT_TRUE(listener.proposals.empty());

    // Asked to send, the control proposes what it can show, never a value beyond its range.
    control.setValue(200, true);
    // Only the clamped value is proposed, and only because true was passed.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Value(120)});
}

TEST_F(PanelControlTest, CaptionComesFromTheGivenSource) {
    control.InitializeMe(7, "Wave", 0, 16, 65, 32, 0, 3, ControlKind::ValueBox, 12, 0);
    // The caption source receives the value-description number 12, not the control index 7.
    control.SetServices({&listener, [](int param, int value) { return "P" + std::to_string(param) + ":" + std::to_string(value); }, {}});
    control.setValue(2, false);
    EXPECT_EQ(control.xCaption, "P12:2");
}

TEST_F(PanelControlTest, CircularDragProposesFromThePointerAngle) {
    Make(ControlKind::Knob, 65, 64, 0, 127);
    Route();
    control.setValue(60, false);
    // A knob claims the press.
    EXPECT_TRUE(control.MouseDown(32, 0));
    const struct {
        int x, y;
        std::vector<int> proposed;
    } steps[] = {
        {32, 0, {63}},    // straight up
        {64, 32, {102}},  // straight right
        {64, 32, {}},     // the same place again: nothing new
        {0, 32, {24}},    // straight left
        {32, 32, {}},     // the centre has no angle
        {60, 60, {122}},  // lower right
    };
    for (const auto& step : steps) {
        listener.proposals.clear();
        control.MouseDrag(step.x, step.y);
        EXPECT_EQ(listener.Values(), step.proposed) << "(" << step.x << ", " << step.y << ")";
    }
    // Route set each proposal back, so the last one, 122, is shown.
    EXPECT_EQ(control.xValue, 122);
    control.MouseUp(60, 60);
    listener.proposals.clear();
    control.MouseDrag(0, 32);
    // After MouseUp the control ignores drags.
    EXPECT_TRUE(listener.proposals.empty()) << "no drag after the release";
}

TEST_F(PanelControlTest, CircularDragDoesNotJumpAcrossTheDeadSector) {
    Make(ControlKind::Knob, 65, 64, 0, 127);
    Route();
    // Low value shown: passing just right of straight down would give the top end.
    control.setValue(10, false);
    control.MouseDown(30, 64);
    // From 10, crossing just right of the bottom would jump to the top of the range, so nothing is
    // proposed.
    control.MouseDrag(33, 64);
    EXPECT_TRUE(listener.proposals.empty());
    // The guard looks at the value shown, not at the value last computed.
    control.MouseDrag(31, 64);  // back to the bottom end, where it came from
    listener.proposals.clear();
    control.setValue(100, false);  // the instrument moved the knob meanwhile
    control.MouseDrag(33, 64);
    // With 100 now shown, the same place is no jump and gives 127.
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{Value(127)});
    listener.proposals.clear();
    control.MouseDrag(31, 64);  // from 127 straight to the bottom end
    // From 127 the pointer crossing to just left of the bottom would give the bottom end, which
    // the guard blocks.
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(PanelControlTest, CircularDragKeepsTheLastProposalBetweenPresses) {
    Make(ControlKind::Knob, 65, 64, 0, 127);
    // No Route here, so the shown value stays where setValue leaves it.
    control.MouseDown(0, 32);
    control.MouseDrag(0, 32);
    EXPECT_EQ(listener.Values(), std::vector<int>{24});
    control.MouseUp(0, 32);
    // The instrument changes the value; dragging to the last proposal again sends nothing.
    control.setValue(90, false);
    listener.proposals.clear();
    control.MouseDown(0, 32);
    control.MouseDrag(0, 32);
    // The new press compares against the last proposal, 24, not the shown 90, so nothing goes out.
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(PanelControlTest, LinearDragsStartFromTheValueAtThePress) {
    Make(ControlKind::Knob, 65, 64, 0, 127);
    Route();
    prefs.dragMode = 1;
    control.setValue(64, false);
    control.MouseDown(30, 50);
    control.MouseDrag(30, 40);
    control.MouseDrag(30, 60);
    control.MouseDrag(30, -100);
    // Each move is measured from the press: 10 up from 64 gives 74, 10 down gives 54, and 150 up
    // gives 214, clamped to 127.
    EXPECT_EQ(listener.Values(), (std::vector<int>{74, 54, 127}));
    control.MouseUp(30, -100);

    prefs.dragMode = 2;  // read at every step
    control.setValue(64, false);
    listener.proposals.clear();
    control.MouseDown(30, 30);
    control.MouseDrag(40, 40);  // right and down cancel out
    control.MouseDrag(40, 20);  // right and up add
    // Mode 2 adds right and up: +10 and -10 give 64, which is already shown and not proposed, then
    // +10 and +10 give 84.
    EXPECT_EQ(listener.Values(), std::vector<int>{84});

    prefs.dragMode = 7;
    listener.proposals.clear();
    control.MouseDrag(0, -50);
    // An unknown mode proposes nothing.
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(PanelControlTest, FewValuedKnobTakesFifteenPixelsPerStep) {
    Make(ControlKind::Knob, 65, 64, 0, 5);
    Route();
    prefs.dragMode = 1;
    control.setValue(3, false);
    control.MouseDown(30, 30);
    control.MouseDrag(30, 37);
    EXPECT_TRUE(listener.proposals.empty());
    control.MouseDrag(30, 45);
    control.MouseDrag(30, 1);
    // Over 0 to 5 a step needs 15 pixels: 7 down is too little, 15 down gives 2 from 3, and 29 up
    // gives one step, to 4.
    EXPECT_EQ(listener.Values(), (std::vector<int>{2, 4}));
}

TEST_F(PanelControlTest, WheelStepsByThePreference) {
    Make(ControlKind::Knob, 65, 64, 0, 127);
    const struct {
        int step, shown, delta;
        std::vector<int> proposed;
    } cases[] = {
        {1, 10, -3, {9}}, {1, 10, 2, {11}}, {1, 10, 0, {}}, {-1, 10, -3, {11}}, {-1, 10, 120, {9}},
        {1, 0, -120, {}},  // already at the bottom
        {1, 127, 120, {}},
        {0, 10, 120, {}},  // a step of 0 turns nothing
        {0, 10, -120, {}},
        {3, 10, 120, {13}},
    };
    for (const auto& c : cases) {
        prefs.wheelStep = c.step;
        control.setValue(c.shown, false);
        listener.proposals.clear();
        // The wheel never claims the event.
        EXPECT_FALSE(control.MouseWheel(c.delta));
        EXPECT_EQ(listener.Values(), c.proposed) << "step " << c.step << " delta " << c.delta;
    }
}

TEST_F(PanelControlTest, ValueBoxOpensItsMenuOnAClickInTheBox) {
    Make(ControlKind::ValueBox, 65, 32, 0, 9);
    // The menu request is kind 99 and carries the top of the range, 9.
    const Proposal menu{99, 7, 12, 40, 9, true};
    const struct {
        int downY, upY;
        bool claimed, menu;
    } cases[] = {
        {17, 5, true, true}, {0, 17, true, true}, {5, -3, true, true},  // a release above the control counts
        {18, 5, false, false}, {5, 25, true, false}, {5, 18, true, false},
    };
    for (const auto& c : cases) {
        listener.proposals.clear();
        const bool claimed = control.MouseDown(10, c.downY);
        EXPECT_EQ(claimed, c.claimed) << c.downY;
        if (claimed) control.MouseUp(10, c.upY);
        EXPECT_EQ(listener.proposals, c.menu ? std::vector<Proposal>{menu} : std::vector<Proposal>{})
            << c.downY << " -> " << c.upY;
    }
    // The box follows the zoom.
    control.ScaleMe(1.5f);
    listener.proposals.clear();
    // At 1.5 the box is taller, so 26 is still inside it.
    EXPECT_TRUE(control.MouseDown(10, 26));
    control.MouseUp(10, 20);
    EXPECT_EQ(listener.proposals, std::vector<Proposal>{menu});
}

TEST_F(PanelControlTest, LedPressesToggleInsideTheirZone) {
    const struct {
        int kind, width;
        float scale;
        int x, shown;
        std::vector<int> proposed;
    } cases[] = {
        {ControlKind::LedLeft, 80, 1.0f, 24, 0, {1}},    {ControlKind::LedLeft, 80, 1.0f, 25, 0, {}},
        {ControlKind::LedLeft, 80, 2.0f, 49, 1, {0}},    {ControlKind::LedLeft, 80, 2.0f, 50, 1, {}},
        {ControlKind::LedCentred, 65, 1.0f, 23, 0, {1}}, {ControlKind::LedCentred, 65, 1.0f, 42, 0, {1}},
        {ControlKind::LedCentred, 65, 1.0f, 22, 0, {}},  {ControlKind::LedCentred, 65, 1.0f, 43, 0, {}},
        {ControlKind::LedLeft, 80, 1.0f, 5, 2, {0}},     // the third state goes to off
        {ControlKind::ClickToggle, 80, 1.0f, 70, 1, {0}},
    };
    for (const auto& c : cases) {
        // Rebuilt for each case, so the kind, width and zoom of one case do not carry into the
        // next.
        Make(c.kind, c.width, 16, 0, 2);
        control.ScaleMe(c.scale);
        control.setValue(c.shown, false);
        listener.proposals.clear();
        EXPECT_FALSE(control.MouseDown(c.x, 5)) << "an LED never claims the press";
        EXPECT_EQ(listener.Values(), c.proposed) << "kind " << c.kind << " x " << c.x << " scale " << c.scale;
    }
}

TEST_F(PanelControlTest, OnlyKnobsAndValueBoxesClaimThePress) {
    const struct {
        int kind;
        bool claimed;
    } cases[] = {{ControlKind::Knob, true},        {ControlKind::Slider, false}, {ControlKind::DragBox, false},
                 {ControlKind::LedCentred, false}, {-1, false}};
    for (const auto& c : cases) {
        Make(c.kind, 65, 64, 0, 127);
        EXPECT_EQ(control.MouseDown(32, 40), c.claimed) << c.kind;
        listener.proposals.clear();
        control.MouseDrag(0, 0);
        control.MouseUp(0, 0);
        // Knobs and sliders may answer the drag, so only the other kinds must stay silent.
        if (c.kind != ControlKind::Knob && c.kind != ControlKind::Slider) {
            EXPECT_TRUE(listener.proposals.empty()) << c.kind;
        }
        // Every kind ends with dragging off after the release.
        EXPECT_FALSE(control.DragOn);
    }
}

TEST_F(PanelControlTest, EmptyRangeShowsFrameZeroAndProposesNothing) {
    Make(ControlKind::Knob, 65, 64, 5, 5);
    control.setValue(9, false);
    EXPECT_EQ(control.xValue, 5);
    // With min equal to max, 9 is clamped to 5 and the frame is 0, since there is no span to
    // divide.
    EXPECT_EQ(control.KnobIndex, 0);
    control.MouseDown(32, 0);
    control.MouseDrag(0, 32);
    control.MouseDrag(32, 32);
    control.MouseWheel(120);
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(PanelControlTest, ValueChangedRepaintsOnlyANewValue) {
    Make(ControlKind::Knob, 65, 64, 0, 120);
    control.setValue(60, false);
    // The value is already 60, so the new text is ignored and the caption stays "60".
    control.ValueChanged(60, "other");
    EXPECT_EQ(control.xCaption, "60");
    control.ValueChanged(119, "nearly");
    EXPECT_EQ(control.xValue, 119);
    // A new value updates value, frame and caption together, and ValueChanged sends nothing.
    EXPECT_EQ(control.KnobIndex, 55);
    EXPECT_EQ(control.xCaption, "nearly");
    EXPECT_TRUE(listener.proposals.empty());
}
