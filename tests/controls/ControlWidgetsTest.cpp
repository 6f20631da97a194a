/*
 * Drives the painted controls and their host panel with synthetic mouse, wheel and key events,
 * then checks what they report and draw. Input tests read the proposals, commands and changes that
 * a RecordingListener collects. Where the listener's callBack feeds a proposal back as the new
 * value, the value a control shows is the one that came back. Geometry tests check zoomed
 * rectangles and caption origins against fixed pixel numbers. Picture tests compare a control or
 * panel with a fresh one given the same values, pixel for pixel: one that drew other values
 * before, drew ahead or repainted only in part.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "RecordingListener.h"
#include "controls/ControlFaces.h"
#include "controls/ControlHost.h"
#include "controls/ControlMath.h"
#include "controls/EnvelopeEditor.h"
#include "controls/LedSwitch.h"
#include "controls/PictureButton.h"
#include "controls/PushButton.h"
#include "controls/SliderWheel.h"
#include "controls/StatusLabel.h"

namespace {

// A panel with one knob (parameter 0, NRPN 0) and one LED switch at the left
// (parameter 4), whose proposals the fake routing sends straight back.
class HostTest : public ::testing::Test {
protected:
    // Slot 0 is the knob: parameter 0, 65 by 64 at 20,42, range 0..127. Slot 1 is the LED switch:
    // parameter 4, 80 by 16 at 120,42, range 0..1. Slots follow the order of AddControl, not the
    // parameter numbers.
    void SetUp() override {
        host.resize(300, 200);
        PaintedControl& knob = host.AddControl();
        knob.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
        PaintedControl& led = host.AddControl();
        led.InitializeMe(4, "Keyboard", 120, 42, 80, 16, 0, 1, ControlKind::LedLeft, 4, 0);
        led.NRPN = 4;
        // Every control reports to the one listener, so a test sees the proposals of both in the
        // order they were made.
        for (int i = 0; i < host.ControlCount(); ++i) host.Control(i)->SetServices({&listener, {}, {}});
        // Echoes each proposal back as the shown value. Parameter 4 lives in slot 1 and anything
        // else is sent to slot 0, which is enough while the fixture holds only these two controls.
        listener.callBack = [this](int index, int value) { host.Par_SetValue(index == 4 ? 1 : 0, value, false); };
        // The knob starts at 60, the base the wheel test counts from (60 to 61, 62, 61).
        host.Par_SetValue(0, 60, false);
        host.Par_SetValue(1, 0, false);
    }

    ControlHost host;
    RecordingListener listener;
};

}

TEST_F(HostTest, DraggingAKnobProposesEachNewValueAndShowsTheLast) {
    const PaintedControl& knob = *host.Control(0);
    const QPoint origin(knob.Left, knob.Top);
    // The press near the top proposes nothing by itself: the expected list holds only the values
    // reached by the moves.
    QTest::mousePress(&host, Qt::LeftButton, {}, origin + QPoint(32, 5));
    // Right edge at mid height: KnobTurn with centre 32 over 0..127 gives offset 102.
    QTest::mouseMove(&host, origin + QPoint(64, 32));
    // The same point again yields the same value, and no second proposal appears for it.
    QTest::mouseMove(&host, origin + QPoint(64, 32));
    // Left edge at mid height gives 24, the last proposal.
    QTest::mouseMove(&host, origin + QPoint(0, 32));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, origin + QPoint(0, 32));
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 0, 0, 0, 102, true}, {1, 0, 0, 0, 24, true}}));
    // The knob shows 24 because the fixture's callBack fed the proposal back through Par_SetValue.
    EXPECT_EQ(knob.xValue, 24);
    EXPECT_EQ(knob.xCaption, "24");

    listener.proposals.clear();
    // While dragging, (32, 0) would give 63; after the release the move must reach no control.
    QTest::mouseMove(&host, origin + QPoint(32, 0));
    EXPECT_TRUE(listener.proposals.empty()) << "no drag after the release";
}

// The first press is 10 pixels into the switch's 80-pixel width; 40 pixels in lies on its label.
TEST_F(HostTest, RefusedPressBringsNoDragOrRelease) {
    const PaintedControl& led = *host.Control(1);
    // On the LED: the press toggles it and is not claimed.
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(led.Left + 10, led.Top + 8));
    QTest::mouseMove(&host, QPoint(40, 60));  // would turn the knob if it went anywhere
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    // The move to (40, 60) is knob-relative (20, 18) and would turn the knob, yet the list holds
    // only the toggle to 1.
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 4, 4, 4, 1, true}}));
    EXPECT_EQ(led.xValue, 1);

    // Beside the LED, on the label: nothing at all.
    listener.proposals.clear();
    // This press and the one on empty panel below are checked together by the single empty-list
    // check at the end.
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(led.Left + 40, led.Top + 8));
    QTest::mouseMove(&host, QPoint(40, 60));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    // On no control.
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(5, 190));
    QTest::mouseMove(&host, QPoint(40, 60));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    EXPECT_TRUE(listener.proposals.empty());
}

// The knob spans x 20..84 and y 42..105. FindControl excludes its left column and includes 84,105
// but not x 85, the same strict rule as InsideStrict in ControlMath.
TEST_F(HostTest, HitTestIsStrictAtTheEdges) {
    const PaintedControl& knob = *host.Control(0);
    EXPECT_EQ(host.FindControl(knob.Left, knob.Top + 10), -1);
    EXPECT_EQ(host.FindControl(knob.Left + 1, knob.Top + 1), 0);
    EXPECT_EQ(host.FindControl(knob.Left + knob.Width - 1, knob.Top + knob.Height - 1), 0);
    EXPECT_EQ(host.FindControl(knob.Left + knob.Width, knob.Top + 10), -1);
    host.Par_SetValue(7, 3, true);  // no such control: nothing happens
    // A negative slot is likewise ignored, with no proposal.
    host.Par_SetValue(-1, 3, true);
    EXPECT_TRUE(listener.proposals.empty());
}

// Each event steps by one whatever its 120 size. Each step's proposal is echoed back, so the next
// step starts from it: 60 to 61, 62, then back to 61.
TEST_F(HostTest, WheelOverAKnobStepsItUpAndDown) {
    const PaintedControl& knob = *host.Control(0);
    const QPointF at(knob.Left + 30, knob.Top + 30);
    const auto turn = [&](int delta) {
        // Sent straight to the host, the event carries a vertical angle delta only; a positive
        // delta raises the value here.
        QWheelEvent wheel(at, host.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&host, &wheel);
    };
    turn(120);
    turn(120);
    turn(-120);
    EXPECT_EQ(listener.Values(), (std::vector<int>{61, 62, 61}));
}

TEST(LedSwitchTest, ClickReleasedInsideTogglesAndSendsTheState) {
    RecordingListener listener;
    LedSwitch led;
    led.SetListener(&listener);
    // 600 reappears as the second field of every command this switch sends.
    led.SetMe("Adj Osc 1+2", 600, 522, 25, 100, 15, 0, 1);
    // The given top 25 becomes a geometry top of 9, while left, width and height are kept as
    // given.
    EXPECT_EQ(led.geometry(), QRect(522, 9, 100, 15));
    EXPECT_EQ(led.xValue, 0);

    // A click at x 10 turns the switch on and one at x 60 turns it off again. Each release inside
    // toggles, wherever along the width, and sends the new state as the command's last field.
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(10, 7));
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(60, 7));
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(0, 7));   // the left column is outside
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(50, 0));  // and so is the top row
    // Pressed inside and released at x 140, beyond the 100 width: Down shows the press, but the
    // release outside neither toggles nor sends.
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_TRUE(led.Down);
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(140, 7));
    EXPECT_FALSE(led.Down);
    // Only the first two clicks count, so the switch ends off.
    EXPECT_EQ(listener.commands, (std::vector<Message>{{0, 600, 0, 1}, {0, 600, 0, 0}}));
    EXPECT_EQ(led.xValue, 0);

    // Zoom 2 doubles the geometry, from 522,9,100,15 to 1044,18,200,30, and the LED and caption
    // places scale with it.
    led.ScaleMe(2.0f);
    EXPECT_EQ(led.geometry(), QRect(1044, 18, 200, 30));
    EXPECT_EQ(led.LedRect(), QRect(0, 6, 40, 22));
    EXPECT_EQ(led.CaptionOrigin(), QPoint(60, 24));

    // SetMe again with the seventh argument 1, then back to 100 %: the LED moves off the left edge
    // to x 40 and the caption origin to 19,28.
    led.SetMe("Adj Osc 1+2", 600, 522, 25, 100, 15, 1, 1);
    led.ScaleMe(1.0f);
    EXPECT_EQ(led.LedRect().left(), 40);
    EXPECT_EQ(led.CaptionOrigin(), QPoint(19, 28));
}

TEST(EnvelopeEditorTest, DraggingPointsProposesAndFollowsTheZoom) {
    RecordingListener listener;
    EnvelopeEditor env;
    env.Open();
    // Proposals name both lists by position: the third pair, 30 and 25, for PointAt(2), and the
    // first pair, 28 and 23, for PointAt(1).
    env.InitializePar(28, 29, 30, 31);
    env.InitializeNR(23, 24, 25, 26);
    env.SetListener(&listener);
    // The echo subtracts 28, so SetValue receives the slot 0..3 within the four parameters.
    listener.callBack = [&](int index, int value) { env.SetValue(index - 28, value); };
    // The values follow the parameter list's order, so parameter 30 starts at 64 and parameter 28
    // at 40.
    env.SetValueS(40, 60, 64, 50);
    env.setBounds(0, 0, 218, 80);

    const QPoint decay = env.PointAt(2).toPoint();
    QTest::mousePress(&env, Qt::LeftButton, {}, decay);
    // Five pixels up raises parameter 30 from 64 to 69: one unit per pixel at 100 %.
    QTest::mouseMove(&env, decay + QPoint(0, -5));
    EXPECT_TRUE(env.Down);
    QTest::mouseRelease(&env, Qt::LeftButton, {}, decay + QPoint(0, -5));
    EXPECT_FALSE(env.Down);
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 30, -1, 25, 69, true}}));

    // At 150 % the point is caught where it is drawn and a unit still takes one drawn unit.
    env.ScaleWN = 1.5f;
    // The bounds scale by 1.5 as well, 218 by 80 to 327 by 120, and PointAt follows the drawn
    // graph.
    env.setBounds(0, 0, 327, 120);
    listener.proposals.clear();
    const QPoint attack = env.PointAt(1).toPoint();
    QTest::mousePress(&env, Qt::LeftButton, {}, attack);
    // Fifteen pixels right at 150 % are ten units: parameter 28 goes from 40 to 50.
    QTest::mouseMove(&env, attack + QPoint(15, 0));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, attack + QPoint(15, 0));
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 28, -1, 23, 50, true}}));

    // A press on no point is refused: the drag that follows moves nothing.
    listener.proposals.clear();
    // (300, 110) lies near the bottom-right corner, away from every handle; the later moves cross
    // the attack handle but must not catch it.
    QTest::mousePress(&env, Qt::LeftButton, {}, QPoint(300, 110));
    QTest::mouseMove(&env, attack);
    QTest::mouseMove(&env, attack + QPoint(30, 0));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, attack);
    EXPECT_TRUE(listener.proposals.empty());
    // The picture follows the last bounds, 327 by 120.
    EXPECT_EQ(env.Picture().size(), QSize(327, 120));
}

// The graph fills the editor at every zoom: the longest envelope reaches its
// right edge, the levels span its height, and every handle, the attack's in
// the top-left corner too, is drawn whole inside it at more than 4 px.
TEST(EnvelopeEditorTest, GraphSpansTheEditorWithEveryHandleInsideAtEveryZoom) {
    // Each row pairs a zoom with an extreme envelope. The rows cover all-zero times with full
    // sustain, all-maximal values with zero sustain, and a middling shape at 75 %.
    const struct {
        float zoom;
        int attack, decay, sustain, release;
    } cases[] = {{0.5f, 0, 0, 127, 0},   {0.5f, 127, 127, 0, 127}, {0.75f, 0, 64, 64, 30},
                 {1.0f, 0, 0, 127, 0},   {1.0f, 127, 127, 0, 127}, {1.5f, 0, 0, 0, 0},
                 {1.5f, 127, 127, 127, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoom * 100 << " % " << c.attack << "/" << c.decay << "/" << c.sustain
                                          << "/" << c.release);
        EnvelopeEditor env;
        env.Open();
        env.ScaleWN = c.zoom;
        // The editor is sized like a scaled panel: 218 by 80 becomes 109 by 40 at 50 % and 327 by
        // 120 at 150 %.
        env.setBounds(0, 0, ControlMath::Scaled(218, c.zoom), ControlMath::Scaled(80, c.zoom));
        env.SetValueS(c.attack, c.decay, c.sustain, c.release);
        const QRectF editor(0, 0, env.width(), env.height());
        // The handle's diameter must exceed 4 pixels times the zoom: 2 at 50 %, 6 at 150 %.
        EXPECT_GT(2 * env.HandleRadius(), 4 * c.zoom);
        for (int point : {0, 1, 2, 3, 4}) {
            const QPointF at = env.PointAt(point);
            const double r = env.HandleRadius();
            // A square one pixel larger than the handle on every side must lie inside the editor,
            // so no edge clips it.
            EXPECT_TRUE(editor.contains(QRectF(at.x() - r - 1, at.y() - r - 1, 2 * r + 2, 2 * r + 2)))
                << "handle " << point << " at " << at.x() << "," << at.y() << " cut by the edge";
        }
        // Level 127 and level 0 lie within a handle's reach of the top and bottom edges.
        const double reach = env.HandleRadius() + 3 * std::max(1.0f, c.zoom);
        // Point 1 must sit near the top whatever the attack, and point 0 near the bottom-left
        // corner. The reach is the radius plus 3 pixels, or plus 4.5 at 150 %.
        EXPECT_LT(env.PointAt(1).y(), reach);
        EXPECT_GT(env.PointAt(0).y(), env.height() - reach);
        EXPECT_LT(env.PointAt(0).x(), reach);
        // Only with all three times at 127 is the last point required to reach the right edge;
        // shorter envelopes may end earlier.
        if (c.attack == 127 && c.decay == 127 && c.release == 127) {
            EXPECT_GT(env.PointAt(4).x(), env.width() - reach) << "the longest envelope ends at the right edge";
        }
        // A press on a drawn handle catches it.
        QTest::mousePress(&env, Qt::LeftButton, {}, env.PointAt(4).toPoint());
        EXPECT_TRUE(env.Down);
        // DownIndex uses the same numbering as PointAt, so 4 is the last point.
        EXPECT_EQ(env.DownIndex, 4);
        QTest::mouseRelease(&env, Qt::LeftButton, {}, env.PointAt(4).toPoint());
        // Drawn: the picture is the editor's size, and the attack handle's colour shows at its centre.
        const QImage& picture = env.Picture();
        ASSERT_EQ(picture.size(), env.size());
        // In the zero-attack rows this pixel lies in the top-left corner, where a clipped handle
        // would lose its colour.
        const QColor centre = picture.pixelColor(env.PointAt(1).toPoint());
        EXPECT_GT(centre.red(), 200) << "no handle drawn at the attack point";
    }
}

TEST(PushButtonTest, ReleaseInsideSendsCodeAndPoint) {
    RecordingListener listener;
    PushButton button;
    button.SetListener(&listener);
    button.Index = 5;
    // 98 is the code every command carries after the button's Index 5.
    button.SetMe("Snap", 98, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, 0);
    button.SetJustific(1, 10, 0, 1);
    button.setBounds(0, 0, 50, 15);
    // Centred: CentredTextLeft(50, 4, 5.4, 1.0) gives the same 14 for the four-letter caption.
    EXPECT_EQ(button.CaptionOrigin(), QPoint(14, 11));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 7));
    // While held down, the caption is drawn one pixel right and one up: 15,10 against 14,11.
    EXPECT_EQ(button.CaptionOrigin(), QPoint(15, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 7));
    // Of these three clicks only (49, 14) counts. Columns 0 and 50 lie on or past the edges of the
    // 50 by 15 button, as InsideStrict rules.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(0, 7));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(49, 14));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 7));
    // Each command carries index, code and the release point.
    EXPECT_EQ(listener.commands, (std::vector<Message>{{5, 98, 20, 7}, {5, 98, 49, 14}}));
    EXPECT_FALSE(button.Down);

    // With a first argument of 0 the caption sits at the given 3 instead of centred; the baseline
    // stays at 11.
    button.SetJustific(0, 10, 3, 1);
    EXPECT_EQ(button.CaptionOrigin(), QPoint(3, 11));
}

TEST(PictureButtonTest, ClickOnlyWhenReleasedOverTheButton) {
    PictureButton ok;
    ok.resize(60, 18);
    ok.SetCaption("OK");
    // Both states give 24, as CentredTextLeft(60, 2, 6.0 or 5.5, 1.0) does.
    EXPECT_EQ(ok.CaptionLeft(false), 24);
    EXPECT_EQ(ok.CaptionLeft(true), 24);
    QSignalSpy clicks(&ok, &PictureButton::Click);
    QTest::mouseClick(&ok, Qt::LeftButton, {}, QPoint(30, 9));
    QTest::mouseClick(&ok, Qt::LeftButton, {}, QPoint(60, 18));  // edges count
    QTest::mousePress(&ok, Qt::LeftButton, {}, QPoint(30, 9));
    // Released at x 61, past the right edge: no click, so the count stays at the two clicks above.
    QTest::mouseRelease(&ok, Qt::LeftButton, {}, QPoint(61, 9));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(SliderWheelTest, WheelOpensAtTheCentreAndSliderDragsFollowThePointer) {
    SliderWheel wheel;
    wheel.CntType = SliderWheel::WheelType;
    wheel.Min = 0;
    wheel.Max = 127;
    QSignalSpy wheelChanges(&wheel, &SliderWheel::ValueChanged);
    // Open puts the wheel at 64, the centre of 0..127, and sizes it to the track without emitting
    // ValueChanged.
    wheel.Open();
    EXPECT_EQ(wheel.Value, 64);
    EXPECT_EQ(wheel.size(), QSize(SliderWheel::TrackWidth, SliderWheel::TrackHeight));
    EXPECT_EQ(wheelChanges.count(), 0);

    SliderWheel slider;
    slider.CntType = SliderWheel::SliderType;
    slider.Min = 0;
    slider.Max = 127;
    slider.Open();
    // The slider opens at its minimum, with the thumb resting at the track's bottom.
    EXPECT_EQ(slider.Value, 0);
    EXPECT_EQ(slider.ThumbTop(), SliderWheel::TrackHeight - SliderWheel::ThumbHeight);
    QSignalSpy changes(&slider, &SliderWheel::ValueChanged);
    QSignalSpy releases(&slider, &SliderWheel::MouseUp);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_EQ(changes.count(), 0) << "a press alone changes nothing";
    // Above the track the drag clamps to Max, 127, as WheelDragValue(-30, ...) does.
    QTest::mouseMove(&slider, QPoint(10, -30));
    QTest::mouseMove(&slider, QPoint(10, 5));  // still the top value
    EXPECT_EQ(slider.Value, 127);
    EXPECT_EQ(slider.ThumbTop(), 0);
    // Below the track the value is 0. There are two changes in all, since the move to y 5 kept
    // 127.
    QTest::mouseMove(&slider, QPoint(10, 300));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(10, 300));
    EXPECT_EQ(slider.Value, 0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(releases.count(), 1);

    // A 120 wheel event, which would step a wheel-type control, does not move the slider.
    QWheelEvent turn(QPointF(10, 10), QPointF(10, 10), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &turn);
    EXPECT_EQ(slider.Value, 0) << "the slider ignores the wheel";
}

TEST(SliderWheelTest, SteppedTypesRefuseStepsOutOfRange) {
    SliderWheel stepper;
    // Type 4 over 0..2 takes single steps only, from wheel or keys.
    stepper.CntType = 4;
    stepper.Min = 0;
    stepper.Max = 2;
    stepper.resize(20, 20);
    stepper.Open();
    QSignalSpy changes(&stepper, &SliderWheel::ValueChanged);
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&stepper, &wheel);
    };
    turn(-120);  // below Min: refused
    // From 0, two steps up reach 1 and 2; the third would be 3 and is refused without a signal.
    turn(120);
    turn(120);
    turn(120);  // above Max: refused
    // The Up key takes the value from 2 to 1, the third ValueChanged.
    QTest::keyClick(&stepper, Qt::Key_Up);
    EXPECT_EQ(stepper.Value, 1);
    EXPECT_EQ(changes.count(), 3);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&stepper, QPoint(5, -40));
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(5, -40));
    EXPECT_EQ(stepper.Value, 1) << "a stepped control takes no drag";
}

TEST(StatusLabelTest, RendersOnItsOwnGroundAndReportsClicks) {
    RecordingListener listener;
    StatusLabel label;
    label.resize(180, 14);
    label.SetListener(&listener);
    // Neither colour passed here is the ground the label fills with.
    label.InitializeMe("Trn", "Helvetica", 10, 0xFFFFFF, false, 1, 0x000000);
    const QRgb ground = qRgb(0xD2, 0x7B, 0x08);
    EXPECT_EQ(label.Picture().size(), QSize(180, 14));
    // Pixel 170 lies beyond the short caption, so it shows the ground.
    EXPECT_EQ(label.Picture().pixel(170, 7), ground);
    label.Caption(std::string(80, 'W'));  // far wider than the label: cut, not wrapped
    // Eighty W's run all the way to the right end: pixel 177 is ink, not ground.
    EXPECT_NE(label.Picture().pixel(177, 5), ground);
    label.Caption("");
    // Once the caption is empty, every seventh column of row 5 shows the ground.
    for (int x = 0; x < 180; x += 7) EXPECT_EQ(label.Picture().pixel(x, 5), ground) << x;
    label.setBounds(0, 0, 300, 20);
    // New bounds leave the picture at its 180 by 14.
    EXPECT_EQ(label.Picture().size(), QSize(180, 14));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(12, 6));
    // Clicks come out as changes, not commands, with 30 as the code and the click point.
    EXPECT_EQ(listener.changes, (std::vector<Message>{{0, 30, 12, 6}}));
}

// The label lays its text out anew whenever it changes: after many texts, it
// shows the last exactly as a label given only that one.
TEST(StatusLabelTest, ShowsItsLastTextAsAFreshLabelDoes) {
    const auto made = [] {
        auto label = std::make_unique<StatusLabel>();
        label->resize(180, 14);
        label->InitializeMe("Trn", "Helvetica", 10, 0xFFFFFF, false, 1, 0x000000);
        return label;
    };
    auto shown = made();
    // Three hundred captions, each drawn before the next, then the one compared. Layout kept from
    // an earlier text would show as a difference.
    for (int value = 0; value < 300; ++value) {
        shown->Caption("Rec. NRPN Index: 15 Val: " + std::to_string(value));
        (void)shown->Picture();
    }
    shown->Caption("Rec. NRPN Index: 15 Val: 7");
    auto fresh = made();
    fresh->Caption("Rec. NRPN Index: 15 Val: 7");
    EXPECT_EQ(shown->Picture(), fresh->Picture());
    // A single differing digit must change the picture, so the equality above does not come from a
    // picture that ignores the text.
    shown->Caption("Rec. NRPN Index: 15 Val: 8");
    EXPECT_NE(shown->Picture(), fresh->Picture());
}

// Value boxes are drawn once per size and place and shared: each width still
// shows its own menu end, whatever was drawn before it.
TEST(PaintedControlPaint, ValueBoxesOfEachWidthShowTheirOwnMenuEnd) {
    // 90 comes again after 120, so a face kept for 90 must still show the 90 menu end.
    for (int width : {90, 120, 90, 65}) {
        PaintedControl control;
        control.InitializeMe(5, "Wave", 0, 16, width, 32, 0, 5, ControlKind::ValueBox, 3, 0);
        control.setValue(1, false);
        const QImage& picture = control.Picture();
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(qRgb(0x36, 0x3A, 0x3F));
        QPainter painter(&expected);
        // The expected face is an 18-pixel-high box with a 14-wide menu end at its right, on the
        // panel ground.
        ControlFaces::DrawValueBox(painter, QRectF(0, 0, width, 18), QRectF(width - 14, 0, 14, 18));
        painter.end();
        // The compared strip is 20 rows high, two more than the box, so the rows under it must be
        // ground too.
        const QRect end(width - 14, 0, 14, 20);
        EXPECT_EQ(picture.copy(end), expected.copy(end)) << width;
    }
}

TEST(PaintedControlPaint, EachKindDrawsInItsPlace) {
    const QRgb background = qRgb(0x36, 0x3A, 0x3F);
    const auto onlyBackground = [&](const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != background) return false;
        return true;
    };
    PaintedControl control;
    // A centred LED on a 65-wide control starts at 22, as CentredLedLeft(65, 1.0) gives, and
    // covers columns 22 to 41.
    control.InitializeMe(9, "Ring", 0, 16, 65, 32, 0, 3, ControlKind::LedCentred, 0, 0);
    control.setValue(1, false);
    const QImage& lit = control.Picture();
    EXPECT_TRUE(onlyBackground(lit, QRect(0, 0, 22, 16))) << "nothing left of the centred LED";
    EXPECT_TRUE(onlyBackground(lit, QRect(42, 0, 23, 16))) << "nothing right of it";
    EXPECT_FALSE(onlyBackground(lit, QRect(22, 3, 20, 11)));

    control.setValue(3, false);  // no picture for a fourth state: only the label shows
    EXPECT_TRUE(onlyBackground(control.Picture(), QRect(0, 0, 65, 16)));
    // Rows 17 down belong to the label, which still draws.
    EXPECT_FALSE(onlyBackground(control.Picture(), QRect(0, 17, 65, 15)));

    // Kind -1 is none of the ControlKind values.
    control.InitializeMe(9, "None", 0, 16, 65, 32, 0, 3, -1, 0, 0);
    control.setValue(2, false);
    EXPECT_TRUE(onlyBackground(control.Picture(), control.Picture().rect())) << "an unknown kind shows its background only";

    control.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, ControlKind::Knob, 0, 0);
    control.ScaleMe(1.5f);
    // Scaled(65, 1.5) is 97, and 64 at 150 % is 96.
    EXPECT_EQ(control.Picture().size(), QSize(97, 96));
    EXPECT_TRUE(onlyBackground(control.Picture(), QRect(0, 0, 11, 60))) << "the knob starts at 11 at 150 %";
    EXPECT_FALSE(onlyBackground(control.Picture(), QRect(11, 0, 76, 76)));
}

namespace {
// One row per control kind, with a size and range shared by the picture and panel tests below; the
// panel tests also place them in this order.
struct Kind {
    const char* name;
    int width, height, min, max, kind;
};
const Kind Kinds[] = {
    {"knob", 65, 64, 0, 127, ControlKind::Knob},
    {"value box", 90, 32, 0, 5, ControlKind::ValueBox},
    {"LED at the left", 90, 16, 0, 1, ControlKind::LedLeft},
    {"centred LED", 65, 32, 0, 2, ControlKind::LedCentred},
};
}

// Whatever a control showed before, its picture is the one a fresh control
// draws for the same value: the kept face and pictures never show through.
TEST(PaintedControlPaint, APictureDependsOnlyOnWhatItShows) {
    for (const Kind& k : Kinds) {
        for (const float zoom : {1.0f, 1.5f}) {
            PaintedControl travelled;
            travelled.InitializeMe(3, "Cutoff", 0, 16, k.width, k.height, k.min, k.max, k.kind, 0, 0);
            travelled.ScaleMe(zoom);
            // Each value drawn in turn, as a panel painting between changes would.
            for (const int v : {k.max, k.min, k.max / 2 + 1, k.max}) {
                // For the knob this runs 127, 0, 64, 127 and settles on 63; for the value box it
                // runs 5, 0, 3, 5 and settles on 2.
                travelled.setValue(v, false);
                travelled.Picture();
            }
            travelled.setValue(k.max / 2, false);

            PaintedControl fresh;
            fresh.InitializeMe(3, "Cutoff", 0, 16, k.width, k.height, k.min, k.max, k.kind, 0, 0);
            fresh.ScaleMe(zoom);
            // The fresh control is given only the final value.
            fresh.setValue(k.max / 2, false);
            EXPECT_EQ(travelled.Picture(), fresh.Picture()) << k.name << " at " << zoom;

            // The same value and text again draws nothing; another one does.
            EXPECT_FALSE(travelled.setValue(k.max / 2, false)) << k.name;
            // max / 2 + 1 differs from max / 2 for every row of Kinds, so setValue must report a
            // change.
            EXPECT_TRUE(travelled.setValue(k.max / 2 + 1, false)) << k.name;
        }
    }
}

TEST(PaintedControlPaint, KnobPicturesAreKeptForAFewSizesOnlyAndStayRight) {
    const auto knobAt = [](float zoom, int value) {
        PaintedControl knob;
        knob.InitializeMe(0, "Osc 1 Freq", 0, 16, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
        knob.ScaleMe(zoom);
        knob.setValue(value, false);
        return knob.Picture();
    };
    // Drawn first, so by the end its size has been pushed out of the cache by the twelve sizes
    // that follow.
    const QImage first = knobAt(0.5f, 90);
    // Twelve zooms from 0.6 to 1.7, each a new knob size; at most four may be kept at any time.
    for (int step = 0; step < 12; ++step) {
        knobAt(0.6f + 0.1f * static_cast<float>(step), 90);
        EXPECT_LE(ControlFaces::KnobSizesKept(), 4u);
    }
    EXPECT_EQ(knobAt(0.5f, 90), first) << "a size dropped from the cache is drawn again the same";
}

// The ready composited knob is the blend of its transparent picture over the
// ground, pixel for pixel, on the rows asked for and nowhere else.
TEST(KnobFrameOver, CopiesTheBlendOfTheTransparentPictureOnItsTopRows) {
    const QColor ground = ControlFaces::Rgb(0x363A3F);
    const auto canvas = [&] {
        QImage image(90, 90, QImage::Format_RGB32);
        image.fill(ground);
        return image;
    };
    // The knob is set off from the corner, so the rows and columns outside it are checked as
    // untouched.
    const QPoint at(3, 2);
    for (const int side : {26, 51, 77})
        for (const int frame : {0, 20, ControlMath::KnobFrames - 1})
            for (const int origin : {0, ControlMath::KnobFrames / 2}) {
                const QSize size(side, side);
                // The reference: the transparent frame painted over the ground with ordinary
                // blending.
                QImage blended = canvas();
                {
                    QPainter painter(&blended);
                    ControlFaces::DrawKnobFrame(painter, at, size, frame, Qt::transparent, origin);
                }
                // The number of the knob's top rows to copy: all, half, or none, and none must
                // leave the canvas untouched.
                for (const int rows : {side, side / 2, 0}) {
                    QImage copied = canvas();
                    {
                        QPainter painter(&copied);
                        ControlFaces::DrawKnobFrameOver(painter, at, size, frame, ground, origin, rows);
                    }
                    QImage expected = canvas();
                    // Whole scan lines are copied, so the columns beside the knob must match the
                    // ground in both images too.
                    for (int y = at.y(); y < at.y() + rows; ++y)
                        std::memcpy(expected.scanLine(y), blended.constScanLine(y),
                                    static_cast<std::size_t>(expected.bytesPerLine()));
                    EXPECT_EQ(copied, expected) << side << " px, frame " << frame << ", origin " << origin << ", "
                                                << rows << " rows";
                }
            }
}

// Knob frames drawn ahead on another thread are the pictures a first use
// draws: on a transparent ground, and composited over the panel's ground.
TEST(KnobFrameAhead, DrawnOnAnotherThreadLikeOnFirstUse) {
    const QColor ground = ControlFaces::Rgb(0x363A3F);
    for (const int side : {23, 58, 81})
        for (const int frame : {0, 33, ControlMath::KnobFrames - 1})
            for (const int origin : {0, ControlMath::KnobFrames / 2}) {
                const QSize size(side, side);
                // The job carries size, frame, origin and ground; its two empty images, bare and
                // composed, are filled by the drawing.
                ControlFaces::KnobFrameJob job{size, frame, origin, ground.rgba(), {}, {}};
                // No earlier drawing in the run may have kept this combination, or the thread's
                // drawing would go untested.
                ASSERT_FALSE(ControlFaces::KnobFrameKept(job));
                // Joined at once, so the job's images are complete before they are read.
                std::thread([&job] { ControlFaces::DrawKnobFrameAhead(job); }).join();

                QImage bare(size, QImage::Format_ARGB32_Premultiplied);
                bare.fill(Qt::transparent);
                QImage composed(size, QImage::Format_RGB32);
                composed.fill(ground);
                {
                    QPainter painter(&bare);
                    ControlFaces::DrawKnobFrame(painter, QPoint(0, 0), size, frame, Qt::transparent, origin);
                    QPainter over(&composed);
                    // With all the side's rows copied, the composed reference is the whole knob.
                    ControlFaces::DrawKnobFrameOver(over, QPoint(0, 0), size, frame, ground, origin, side);
                }
                EXPECT_EQ(job.bare, bare) << side << " px, frame " << frame << ", origin " << origin;
                EXPECT_EQ(job.composed, composed) << side << " px, frame " << frame << ", origin " << origin;
                // After the drawing ahead, the frame counts as kept for later use.
                EXPECT_TRUE(ControlFaces::KnobFrameKept(job));
            }
}

// Pictures brought up to date ahead of the painting, knob frames drawn
// alongside, are the ones the painting would draw.
TEST(ControlHostPaint, PicturesMadeAheadAreThoseDrawnOnFirstPainting) {
    const auto panelAt = [](ControlHost& panel, float zoom) {
        int i = 0;
        for (const Kind& k : Kinds) {
            PaintedControl& control = panel.AddControl();
            control.InitializeMe(i, k.name, 10 + 100 * i, 30, k.width, k.height, k.min, k.max, k.kind, 0, 0);
            control.ScaleMe(zoom);
            // Two thirds of each maximum in integers: 84 for the knob, 3 for the value box, 0 for
            // the LED at the left, 1 for the centred LED.
            control.setValue(k.max * 2 / 3, false);
            ++i;
        }
    };
    // 1.37 gives sizes that no round zoom produces.
    for (const float zoom : {1.0f, 1.37f}) {
        ControlHost ahead, lazy;
        panelAt(ahead, zoom);
        panelAt(lazy, zoom);
        // Only one host draws ahead; the other draws each picture on its first Picture call.
        ahead.UpdatePictures();
        for (int i = 0; i < ahead.ControlCount(); ++i) {
            // After UpdatePictures no picture is left waiting for a new size.
            EXPECT_FALSE(ahead.Control(i)->PictureResizing()) << Kinds[i].name;
            EXPECT_EQ(ahead.Control(i)->Picture(), lazy.Control(i)->Picture()) << Kinds[i].name << " at " << zoom;
        }
    }
}

// A panel paints only what changed: a control's rectangle painted over the old
// picture gives what a whole new painting gives, also where controls overlap
// (a later one lies over an earlier one).
TEST(ControlHostPaint, PaintingOnlyAChangedControlGivesTheWholePicture) {
    // At 100 apart the four controls lie clear of each other. At 50 the value box starts at 60,
    // inside the knob's 10..74.
    for (const int spacing : {100, 50}) {
        const auto panelAt = [spacing](ControlHost& panel, float zoom) {
            int i = 0;
            // The comma keeps both the add and the count in the loop's single statement.
            for (const Kind& k : Kinds)
                panel.AddControl().InitializeMe(i, k.name, 10 + spacing * i, 30, k.width, k.height, k.min, k.max,
                                                k.kind, 0, 0),
                    ++i;
            panel.resize(static_cast<int>(450 * zoom), static_cast<int>(120 * zoom));
            panel.ScaleControls(zoom);
            // Every control starts at 1; the test later changes each to 0.
            for (int c = 0; c < panel.ControlCount(); ++c) panel.Par_SetValue(c, 1, false);
        };
        for (const float zoom : {1.0f, 1.5f}) {
            ControlHost panel;
            panelAt(panel, zoom);
            QImage shown(panel.size(), QImage::Format_RGB32);
            // The first whole painting, over which only the changed regions are painted.
            panel.render(&shown);
            // Two controls at a time: a region of several rectangles is painted from
            // the panel's kept picture, one of a single rectangle may draw it anew.
            for (int c = 0; c < panel.ControlCount(); c += 2) {
                QRegion changed;
                for (const int k : {c, c + 1}) {
                    const PaintedControl& control = *panel.Control(k);
                    // The value changes first; the control's scaled Left, Top, Width and Height
                    // give the rectangle to repaint.
                    panel.Par_SetValue(k, 0, false);
                    changed += QRect(control.Left, control.Top, control.Width, control.Height);
                }
                // Only the apart layout is sure to give separate rectangles; overlapping ones may
                // merge into one.
                if (spacing >= 100) {
                    ASSERT_GT(changed.rectCount(), 1);
                }
                // The region is drawn where it lies in the panel.
                panel.render(&shown, changed.boundingRect().topLeft(), changed);
            }
            ControlHost fresh;
            panelAt(fresh, zoom);
            // The reference sets every control to 0 once and paints the whole panel.
            for (int c = 0; c < fresh.ControlCount(); ++c) fresh.Par_SetValue(c, 0, false);
            QImage whole(fresh.size(), QImage::Format_RGB32);
            fresh.render(&whole);
            EXPECT_EQ(shown, whole) << zoom << " with controls " << spacing << " px apart";
        }
    }
}

// Controls that overlap a changed one are drawn again over it in their order,
// from what they show now, whether or not they changed too: the panel ends as
// a whole new painting of the same values.
TEST(ControlHostPaint, ControlsOverlappingAChangedOneStayWhole) {
    constexpr int Spacing = 40;  // every control lies over part of the one before
    // Controls named in raised start at their maximum, all others at their minimum.
    const auto panelAt = [](ControlHost& panel, float zoom, const std::vector<int>& raised) {
        for (int i = 0; i < 4; ++i) {
            const Kind& k = Kinds[i];
            // At 40 apart the knob spans 10..74, the value box 50..139, the LED 90..179 and the
            // centred LED 130..194, each overlapping the one before.
            panel.AddControl().InitializeMe(i, k.name, 10 + Spacing * i, 30, k.width, k.height, k.min, k.max, k.kind,
                                            0, 0);
        }
        panel.resize(static_cast<int>(300 * zoom), static_cast<int>(120 * zoom));
        panel.ScaleControls(zoom);
        for (int c = 0; c < 4; ++c) {
            const bool up = std::find(raised.begin(), raised.end(), c) != raised.end();
            panel.Par_SetValue(c, up ? Kinds[c].max : Kinds[c].min, false);
        }
    };
    // Single controls, neighbouring and non-neighbouring pairs, and all four.
    const std::vector<std::vector<int>> changes = {{0}, {1}, {2}, {3}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2, 3}};
    for (const float zoom : {1.0f, 1.5f}) {
        for (const std::vector<int>& changed : changes) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", controls changed " << changed.size()
                                              << " from " << changed.front());
            ControlHost panel;
            panelAt(panel, zoom, {});
            QImage shown(panel.size(), QImage::Format_RGB32);
            panel.render(&shown);
            // The panel keeps its picture once the loop has come round.
            QCoreApplication::processEvents();
            QRegion region;
            for (const int c : changed) {
                const PaintedControl& control = *panel.Control(c);
                // Changed controls go to their maximum, just as the fresh panel's raised list sets
                // them.
                panel.Par_SetValue(c, Kinds[c].max, false);
                region += QRect(control.Left, control.Top, control.Width, control.Height);
            }
            // Only the union of the changed rectangles is repainted; unchanged controls
            // overlapping it must be drawn again within it.
            panel.render(&shown, region.boundingRect().topLeft(), region);
            ControlHost fresh;
            panelAt(fresh, zoom, changed);
            QImage whole(fresh.size(), QImage::Format_RGB32);
            fresh.render(&whole);
            EXPECT_EQ(shown, whole);
        }
    }
}

// A knob whose captions are signed lights its ring from the centre value, so
// "0" shows an empty ring; any other knob lights it from the minimum.
TEST(PaintedControlPaint, BipolarKnobsLightTheirRingFromTheCentre) {
    struct Case {
        const char* name;
        int captionKind, min, max, value;
        double start, end;  // knob degrees
    };
    // Frame 27 at 5.18 degrees a frame is 139.86 degrees; KnobFrame gives frame 27 for the middle
    // value, 60 of 0..120.
    const double centre = 27 * 5.18;  // the frame of the middle value
    // Frame 55, the last, is 284.9 degrees.
    const double top = 55 * 5.18;     // the frame of the maximum
    // Caption kinds 1 and 20 are signed and light from the centre, while kinds 0 and 91 light from
    // the minimum. Tempo over 30..250 starts at 0 degrees because its low end is 30, not value 0.
    const Case cases[] = {
        {"Fine at 0", 1, 0, 100, 50, centre, centre},
        {"Fine at +50", 1, 0, 100, 100, centre, top},
        {"Fine at -50", 1, 0, 100, 0, 0, centre},
        {"Amount at 0", 20, 0, 254, 127, centre, centre},
        {"Amount at +127", 20, 0, 254, 254, centre, top},
        {"Amount at -127", 20, 0, 254, 0, 0, centre},
        {"Osc Freq at its middle", 0, 0, 120, 60, 0, centre},
        {"Osc Freq at its minimum", 0, 0, 120, 0, 0, 0},
        {"Tempo at its maximum", 91, 30, 250, 250, 0, top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedControl knob;
        knob.InitializeMe(1, "Knob", 0, 16, 65, 64, c.min, c.max, ControlKind::Knob, c.captionKind, 0);
        knob.setValue(c.value, false);
        const ControlMath::KnobArc arc = knob.ValueArc();
        // A tolerance of 5.2 degrees allows about one frame.
        EXPECT_NEAR(arc.start, c.start, 5.2);
        EXPECT_NEAR(arc.start + arc.span, c.end, 5.2);
        // The span is never negative: below the centre, the arc starts at the value and runs up to
        // the centre.
        EXPECT_GE(arc.span, 0);
    }
}
