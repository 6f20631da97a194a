#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cstring>

#include "RecordingListener.h"
#include "controls/ButtonClass.h"
#include "controls/ControlFaces.h"
#include "controls/ControlHost.h"
#include "controls/ControlMath.h"
#include "controls/EnvClass.h"
#include "controls/ParameterP.h"
#include "controls/QelBut.h"
#include "controls/QelLabel.h"
#include "controls/QelLed.h"

namespace {

// A panel with one knob (parameter 0, NRPN 0) and one LED switch at the left
// (parameter 4), whose proposals the fake routing sends straight back.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(300, 200);
        QelVirCont& knob = host.AddControl();
        knob.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
        QelVirCont& led = host.AddControl();
        led.InitializeMe(4, "Keyboard", 120, 42, 80, 16, 0, 1, ControlKind::LedLeft, 4, 0);
        led.NRPN = 4;
        for (int i = 0; i < host.ControlCount(); ++i) host.Control(i)->SetServices({&listener, {}, {}});
        listener.callBack = [this](int index, int value) { host.Par_SetValue(index == 4 ? 1 : 0, value, false); };
        host.Par_SetValue(0, 60, false);
        host.Par_SetValue(1, 0, false);
    }

    ControlHost host;
    RecordingListener listener;
};

}

TEST_F(HostTest, DraggingAKnobProposesEachNewValueAndShowsTheLast) {
    const QelVirCont& knob = *host.Control(0);
    const QPoint origin(knob.Left, knob.Top);
    QTest::mousePress(&host, Qt::LeftButton, {}, origin + QPoint(32, 5));
    QTest::mouseMove(&host, origin + QPoint(64, 32));
    QTest::mouseMove(&host, origin + QPoint(64, 32));
    QTest::mouseMove(&host, origin + QPoint(0, 32));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, origin + QPoint(0, 32));
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 0, 0, 0, 102, true}, {1, 0, 0, 0, 24, true}}));
    EXPECT_EQ(knob.xValue, 24);
    EXPECT_EQ(knob.xCaption, "24");

    listener.proposals.clear();
    QTest::mouseMove(&host, origin + QPoint(32, 0));
    EXPECT_TRUE(listener.proposals.empty()) << "no drag after the release";
}

TEST_F(HostTest, RefusedPressBringsNoDragOrRelease) {
    const QelVirCont& led = *host.Control(1);
    // On the LED: the press toggles it and is not claimed.
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(led.Left + 10, led.Top + 8));
    QTest::mouseMove(&host, QPoint(40, 60));  // would turn the knob if it went anywhere
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 4, 4, 4, 1, true}}));
    EXPECT_EQ(led.xValue, 1);

    // Beside the LED, on the label: nothing at all.
    listener.proposals.clear();
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(led.Left + 40, led.Top + 8));
    QTest::mouseMove(&host, QPoint(40, 60));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    // On no control.
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(5, 190));
    QTest::mouseMove(&host, QPoint(40, 60));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(40, 60));
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(HostTest, HitTestIsStrictAtTheEdges) {
    const QelVirCont& knob = *host.Control(0);
    EXPECT_EQ(host.FindControl(knob.Left, knob.Top + 10), -1);
    EXPECT_EQ(host.FindControl(knob.Left + 1, knob.Top + 1), 0);
    EXPECT_EQ(host.FindControl(knob.Left + knob.Width - 1, knob.Top + knob.Height - 1), 0);
    EXPECT_EQ(host.FindControl(knob.Left + knob.Width, knob.Top + 10), -1);
    host.Par_SetValue(7, 3, true);  // no such control: nothing happens
    host.Par_SetValue(-1, 3, true);
    EXPECT_TRUE(listener.proposals.empty());
}

TEST_F(HostTest, WheelOverAKnobStepsItUpAndDown) {
    const QelVirCont& knob = *host.Control(0);
    const QPointF at(knob.Left + 30, knob.Top + 30);
    const auto turn = [&](int delta) {
        QWheelEvent wheel(at, host.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&host, &wheel);
    };
    turn(120);
    turn(120);
    turn(-120);
    EXPECT_EQ(listener.Values(), (std::vector<int>{61, 62, 61}));
}

TEST(QelLedTest, ClickReleasedInsideTogglesAndSendsTheState) {
    RecordingListener listener;
    QelLed led;
    led.SetListener(&listener);
    led.SetMe("Adj Osc 1+2", 600, 522, 25, 100, 15, 0, 1);
    EXPECT_EQ(led.geometry(), QRect(522, 9, 100, 15));
    EXPECT_EQ(led.xValue, 0);

    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(10, 7));
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(60, 7));
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(0, 7));   // the left column is outside
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(50, 0));  // and so is the top row
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_TRUE(led.Down);
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(140, 7));
    EXPECT_FALSE(led.Down);
    EXPECT_EQ(listener.commands, (std::vector<Message>{{0, 600, 0, 1}, {0, 600, 0, 0}}));
    EXPECT_EQ(led.xValue, 0);

    led.ScaleMe(2.0f);
    EXPECT_EQ(led.geometry(), QRect(1044, 18, 200, 30));
    EXPECT_EQ(led.LedRect(), QRect(0, 6, 40, 22));
    EXPECT_EQ(led.CaptionOrigin(), QPoint(60, 24));

    led.SetMe("Adj Osc 1+2", 600, 522, 25, 100, 15, 1, 1);
    led.ScaleMe(1.0f);
    EXPECT_EQ(led.LedRect().left(), 40);
    EXPECT_EQ(led.CaptionOrigin(), QPoint(19, 28));
}

TEST(EnvClassTest, DraggingPointsProposesAndFollowsTheZoom) {
    RecordingListener listener;
    EnvClass env;
    env.Open();
    env.InitializePar(28, 29, 30, 31);
    env.InitializeNR(23, 24, 25, 26);
    env.SetListener(&listener);
    listener.callBack = [&](int index, int value) { env.SetValue(index - 28, value); };
    env.SetValueS(40, 60, 64, 50);
    env.setBounds(0, 0, 218, 80);

    const QPoint decay(env.XX[2] + env.Eleft, env.YY[2] + env.ETop);
    QTest::mousePress(&env, Qt::LeftButton, {}, decay);
    QTest::mouseMove(&env, decay + QPoint(0, -5));
    EXPECT_TRUE(env.Down);
    QTest::mouseRelease(&env, Qt::LeftButton, {}, decay + QPoint(0, -5));
    EXPECT_FALSE(env.Down);
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 30, -1, 25, 69, true}}));

    // At 150 % the point is caught where it is drawn and a unit still takes one drawn unit.
    env.ScaleWN = 1.5f;
    env.setBounds(0, 0, 327, 120);
    listener.proposals.clear();
    const QPoint attack((env.XX[1] + env.Eleft) * 3 / 2, (env.YY[1] + env.ETop) * 3 / 2);
    QTest::mousePress(&env, Qt::LeftButton, {}, attack);
    QTest::mouseMove(&env, attack + QPoint(15, 0));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, attack + QPoint(15, 0));
    EXPECT_EQ(listener.proposals, (std::vector<Proposal>{{1, 28, -1, 23, 50, true}}));

    // A press on no point is refused: the drag that follows moves nothing.
    listener.proposals.clear();
    QTest::mousePress(&env, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(&env, attack);
    QTest::mouseMove(&env, attack + QPoint(30, 0));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, attack);
    EXPECT_TRUE(listener.proposals.empty());
    EXPECT_EQ(env.Picture().size(), QSize(300, 87));
}

TEST(QelButTest, ReleaseInsideSendsCodeAndPoint) {
    RecordingListener listener;
    QelBut button;
    button.SetListener(&listener);
    button.Index = 5;
    button.SetMe("Snap", 98, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, 0);
    button.SetJustific(1, 10, 0, 1);
    button.setBounds(0, 0, 50, 15);
    EXPECT_EQ(button.CaptionOrigin(), QPoint(14, 11));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 7));
    EXPECT_EQ(button.CaptionOrigin(), QPoint(15, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 7));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(0, 7));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(49, 14));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 7));
    EXPECT_EQ(listener.commands, (std::vector<Message>{{5, 98, 20, 7}, {5, 98, 49, 14}}));
    EXPECT_FALSE(button.Down);

    button.SetJustific(0, 10, 3, 1);
    EXPECT_EQ(button.CaptionOrigin(), QPoint(3, 11));
}

TEST(ButtonClassTest, ClickOnlyWhenReleasedOverTheButton) {
    ButtonClass ok;
    ok.resize(60, 18);
    ok.SetCaption("OK");
    EXPECT_EQ(ok.CaptionLeft(false), 24);
    EXPECT_EQ(ok.CaptionLeft(true), 24);
    QSignalSpy clicks(&ok, &ButtonClass::Click);
    QTest::mouseClick(&ok, Qt::LeftButton, {}, QPoint(30, 9));
    QTest::mouseClick(&ok, Qt::LeftButton, {}, QPoint(60, 18));  // edges count
    QTest::mousePress(&ok, Qt::LeftButton, {}, QPoint(30, 9));
    QTest::mouseRelease(&ok, Qt::LeftButton, {}, QPoint(61, 9));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(ParameterPTest, WheelOpensAtTheCentreAndSliderDragsFollowThePointer) {
    ParameterP wheel;
    wheel.CntType = ParameterP::WheelType;
    wheel.Min = 0;
    wheel.Max = 127;
    QSignalSpy wheelChanges(&wheel, &ParameterP::ValueChanged);
    wheel.Open();
    EXPECT_EQ(wheel.Value, 64);
    EXPECT_EQ(wheel.size(), QSize(ParameterP::TrackWidth, ParameterP::TrackHeight));
    EXPECT_EQ(wheelChanges.count(), 0);

    ParameterP slider;
    slider.CntType = ParameterP::SliderType;
    slider.Min = 0;
    slider.Max = 127;
    slider.Open();
    EXPECT_EQ(slider.Value, 0);
    EXPECT_EQ(slider.ThumbTop(), ParameterP::TrackHeight - ParameterP::ThumbHeight);
    QSignalSpy changes(&slider, &ParameterP::ValueChanged);
    QSignalSpy releases(&slider, &ParameterP::MouseUp);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_EQ(changes.count(), 0) << "a press alone changes nothing";
    QTest::mouseMove(&slider, QPoint(10, -30));
    QTest::mouseMove(&slider, QPoint(10, 5));  // still the top value
    EXPECT_EQ(slider.Value, 127);
    EXPECT_EQ(slider.ThumbTop(), 0);
    QTest::mouseMove(&slider, QPoint(10, 300));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(10, 300));
    EXPECT_EQ(slider.Value, 0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(releases.count(), 1);

    QWheelEvent turn(QPointF(10, 10), QPointF(10, 10), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &turn);
    EXPECT_EQ(slider.Value, 0) << "the slider ignores the wheel";
}

TEST(ParameterPTest, SteppedTypesRefuseStepsOutOfRange) {
    ParameterP stepper;
    stepper.CntType = 4;
    stepper.Min = 0;
    stepper.Max = 2;
    stepper.resize(20, 20);
    stepper.Open();
    QSignalSpy changes(&stepper, &ParameterP::ValueChanged);
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&stepper, &wheel);
    };
    turn(-120);  // below Min: refused
    turn(120);
    turn(120);
    turn(120);  // above Max: refused
    QTest::keyClick(&stepper, Qt::Key_Up);
    EXPECT_EQ(stepper.Value, 1);
    EXPECT_EQ(changes.count(), 3);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&stepper, QPoint(5, -40));
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(5, -40));
    EXPECT_EQ(stepper.Value, 1) << "a stepped control takes no drag";
}

TEST(QelLabelTest, RendersOnItsOwnGroundAndReportsClicks) {
    RecordingListener listener;
    QelLabel label;
    label.resize(180, 14);
    label.SetListener(&listener);
    label.InitializeMe("Trn", "Helvetica", 10, 0xFFFFFF, false, 1, 0x000000);
    const QRgb ground = qRgb(0xD2, 0x7B, 0x08);
    EXPECT_EQ(label.Picture().size(), QSize(180, 14));
    EXPECT_EQ(label.Picture().pixel(170, 7), ground);
    label.Caption(std::string(80, 'W'));  // far wider than the label: cut, not wrapped
    EXPECT_NE(label.Picture().pixel(177, 5), ground);
    label.Caption("");
    for (int x = 0; x < 180; x += 7) EXPECT_EQ(label.Picture().pixel(x, 5), ground) << x;
    label.setBounds(0, 0, 300, 20);
    EXPECT_EQ(label.Picture().size(), QSize(180, 14));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(12, 6));
    EXPECT_EQ(listener.changes, (std::vector<Message>{{0, 30, 12, 6}}));
}

TEST(QelVirContPaint, EachKindDrawsInItsPlace) {
    const QRgb background = qRgb(0x36, 0x3A, 0x3F);
    const auto onlyBackground = [&](const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != background) return false;
        return true;
    };
    QelVirCont control;
    control.InitializeMe(9, "Ring", 0, 16, 65, 32, 0, 3, ControlKind::LedCentred, 0, 0);
    control.setValue(1, false);
    const QImage& lit = control.Picture();
    EXPECT_TRUE(onlyBackground(lit, QRect(0, 0, 22, 16))) << "nothing left of the centred LED";
    EXPECT_TRUE(onlyBackground(lit, QRect(42, 0, 23, 16))) << "nothing right of it";
    EXPECT_FALSE(onlyBackground(lit, QRect(22, 3, 20, 11)));

    control.setValue(3, false);  // no picture for a fourth state: only the label shows
    EXPECT_TRUE(onlyBackground(control.Picture(), QRect(0, 0, 65, 16)));
    EXPECT_FALSE(onlyBackground(control.Picture(), QRect(0, 17, 65, 15)));

    control.InitializeMe(9, "None", 0, 16, 65, 32, 0, 3, -1, 0, 0);
    control.setValue(2, false);
    EXPECT_TRUE(onlyBackground(control.Picture(), control.Picture().rect())) << "an unknown kind shows its background only";

    control.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, ControlKind::Knob, 0, 0);
    control.ScaleMe(1.5f);
    EXPECT_EQ(control.Picture().size(), QSize(97, 96));
    EXPECT_TRUE(onlyBackground(control.Picture(), QRect(0, 0, 11, 60))) << "the knob starts at 11 at 150 %";
    EXPECT_FALSE(onlyBackground(control.Picture(), QRect(11, 0, 76, 76)));
}

namespace {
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
TEST(QelVirContPaint, APictureDependsOnlyOnWhatItShows) {
    for (const Kind& k : Kinds) {
        for (const float zoom : {1.0f, 1.5f}) {
            QelVirCont travelled;
            travelled.InitializeMe(3, "Cutoff", 0, 16, k.width, k.height, k.min, k.max, k.kind, 0, 0);
            travelled.ScaleMe(zoom);
            // Each value drawn in turn, as a panel painting between changes would.
            for (const int v : {k.max, k.min, k.max / 2 + 1, k.max}) {
                travelled.setValue(v, false);
                travelled.Picture();
            }
            travelled.setValue(k.max / 2, false);

            QelVirCont fresh;
            fresh.InitializeMe(3, "Cutoff", 0, 16, k.width, k.height, k.min, k.max, k.kind, 0, 0);
            fresh.ScaleMe(zoom);
            fresh.setValue(k.max / 2, false);
            EXPECT_EQ(travelled.Picture(), fresh.Picture()) << k.name << " at " << zoom;

            // The same value and text again draws nothing; another one does.
            EXPECT_FALSE(travelled.setValue(k.max / 2, false)) << k.name;
            EXPECT_TRUE(travelled.setValue(k.max / 2 + 1, false)) << k.name;
        }
    }
}

TEST(QelVirContPaint, KnobPicturesAreKeptForAFewSizesOnlyAndStayRight) {
    const auto knobAt = [](float zoom, int value) {
        QelVirCont knob;
        knob.InitializeMe(0, "Osc 1 Freq", 0, 16, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
        knob.ScaleMe(zoom);
        knob.setValue(value, false);
        return knob.Picture();
    };
    const QImage first = knobAt(0.5f, 90);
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
    const QPoint at(3, 2);
    for (const int side : {26, 51, 77})
        for (const int frame : {0, 20, ControlMath::KnobFrames - 1})
            for (const int origin : {0, ControlMath::KnobFrames / 2}) {
                const QSize size(side, side);
                QImage blended = canvas();
                {
                    QPainter painter(&blended);
                    ControlFaces::DrawKnobFrame(painter, at, size, frame, Qt::transparent, origin);
                }
                for (const int rows : {side, side / 2, 0}) {
                    QImage copied = canvas();
                    {
                        QPainter painter(&copied);
                        ControlFaces::DrawKnobFrameOver(painter, at, size, frame, ground, origin, rows);
                    }
                    QImage expected = canvas();
                    for (int y = at.y(); y < at.y() + rows; ++y)
                        std::memcpy(expected.scanLine(y), blended.constScanLine(y),
                                    static_cast<std::size_t>(expected.bytesPerLine()));
                    EXPECT_EQ(copied, expected) << side << " px, frame " << frame << ", origin " << origin << ", "
                                                << rows << " rows";
                }
            }
}

// A panel paints only what changed: a control's rectangle painted over the old
// picture gives what a whole new painting gives.
TEST(ControlHostPaint, PaintingOnlyAChangedControlGivesTheWholePicture) {
    const auto panelAt = [](ControlHost& panel, float zoom) {
        int i = 0;
        for (const Kind& k : Kinds)
            panel.AddControl().InitializeMe(i, k.name, 10 + 100 * i, 30, k.width, k.height, k.min, k.max, k.kind, 0, 0),
                ++i;
        panel.resize(static_cast<int>(450 * zoom), static_cast<int>(120 * zoom));
        panel.ScaleControls(zoom);
        for (int c = 0; c < panel.ControlCount(); ++c) panel.Par_SetValue(c, 1, false);
    };
    for (const float zoom : {1.0f, 1.5f}) {
        ControlHost panel;
        panelAt(panel, zoom);
        QImage shown(panel.size(), QImage::Format_RGB32);
        panel.render(&shown);
        // Two controls at a time: a region of several rectangles is painted from
        // the background's kept picture, one of a single rectangle may draw it anew.
        for (int c = 0; c < panel.ControlCount(); c += 2) {
            QRegion changed;
            for (const int k : {c, c + 1}) {
                const QelVirCont& control = *panel.Control(k);
                panel.Par_SetValue(k, 0, false);
                changed += QRect(control.Left, control.Top, control.Width, control.Height);
            }
            ASSERT_GT(changed.rectCount(), 1);
            // The region is drawn where it lies in the panel.
            panel.render(&shown, changed.boundingRect().topLeft(), changed);
        }
        ControlHost fresh;
        panelAt(fresh, zoom);
        for (int c = 0; c < fresh.ControlCount(); ++c) fresh.Par_SetValue(c, 0, false);
        QImage whole(fresh.size(), QImage::Format_RGB32);
        fresh.render(&whole);
        EXPECT_EQ(shown, whole) << zoom;
    }
}

// A knob whose captions are signed lights its ring from the centre value, so
// "0" shows an empty ring; any other knob lights it from the minimum.
TEST(QelVirContPaint, BipolarKnobsLightTheirRingFromTheCentre) {
    struct Case {
        const char* name;
        int captionKind, min, max, value;
        double start, end;  // knob degrees
    };
    const double centre = 27 * 5.18;  // the frame of the middle value
    const double top = 55 * 5.18;     // the frame of the maximum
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
        QelVirCont knob;
        knob.InitializeMe(1, "Knob", 0, 16, 65, 64, c.min, c.max, ControlKind::Knob, c.captionKind, 0);
        knob.setValue(c.value, false);
        const ControlMath::KnobArc arc = knob.ValueArc();
        EXPECT_NEAR(arc.start, c.start, 5.2);
        EXPECT_NEAR(arc.start + arc.span, c.end, 5.2);
        EXPECT_GE(arc.span, 0);
    }
}
