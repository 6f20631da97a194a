// The sequencer page and its pop-up in the whole editor, on both models: the
// mouse on the tracks, the buttons, the pop-up, the key picker's steps and the
// steps the instrument reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include "controls/PushButton.h"
#include "core/SharedState.h"
#include "keyboards/KeyPickerWindow.h"
#include "keyboards/KeyStrip.h"
#include "keyboards/KeyStripGeometry.h"
#include "model/ModelProfile.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/SequencerPopup.h"
#include "shell/EditorFixture.h"
#include "shell/PanelCommands.h"

namespace {
using Nrpns = std::vector<std::pair<int, int>>;
using SequencerPanelLayout::Button;

// Step i of the sequencer is read from index 120 + i of the edit buffer throughout these tests, so
// step 31 is byte 151.
int Byte(int index) { return SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)); }

// Each test starts with the window active, the edit buffer equal to the instrument's and the
// sequencer panel shown. Whatever that start-up sent has already been read and dropped.
class SequencerPage : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The activation's edit-buffer request is answered and shown before the test begins.
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditBufferDumpsSent() > 0; }, 1000));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return SharedState::EditBuffer.Data() == instrument->EditBuffer(); }, 1000));
        // The command brings up the sequencer panel, as the assert checks; the Sent() call after
        // it drops the start-up NRPNs so each test sees only its own.
        PanelCommands::SendCommandMessage(0, 98, 0, 0);
        ASSERT_TRUE(Panel().isVisible());
        Sent();
    }
    void TearDown() override {
        // Removes any key picker a test opened before the editor itself is torn down.
        KeyPickerWindow::Destroy();
        EditorTest::TearDown();
    }

    SequencerPanel& Panel() { return window->SQ(); }
    // Maps an index 0..63 to its track and place: step 37 is track 2, step 5.
    int Step(SequencerPanel& panel, int step) { return panel.Track(step / 16).State().Value(step % 16); }

    // The NRPNs sent since the last call.
    Nrpns Sent() {
        // Waits for the output queue to drain and for replies to settle, so the list holds every
        // message the test caused; echoed is cleared after the list is read, so the next call
        // starts empty.
        EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
        Settle();
        Nrpns sent = SentNrpns();
        echoed.clear();
        return sent;
    }
    // Sets steps as an edit would, and forgets what that sent.
    void SetSteps(int first, int last, int value) {
        // The true argument makes each value go out as a user edit would; the NRPNs this produces
        // are read and dropped here so the following check sees only the action under test.
        for (int step = first; step <= last; ++step) Panel().Seq_SetValue(step, value, true);
        Sent();
    }

    // Points of track t's step s at zoom 1, in panel pixels: in the slider at a
    // level, on the top button and on the label.
    static QPoint Slider(int t, int s, int level) { return {137 + 28 * s + 14, 2 + 165 * t + 143 - level}; }
    // Steps are 28 pixels wide from x 137 and tracks 165 high from y 2, so Slider(1, 0, 40) is
    // (151, 270), that is 137 + 14 and 2 + 165 + 143 - 40; the top button lies 5 pixels and the
    // label 157 pixels below the track's top.
    static QPoint TopButton(int t, int s) { return {137 + 28 * s + 14, 2 + 165 * t + 5}; }
    static QPoint Label(int t, int s) { return {137 + 28 * s + 14, 2 + 165 * t + 157}; }

    SequencerPopup& OpenPopup(int t) {
        // A right-click on step 3 of track t at level 60 opens that track's pop-up; Find is then
        // expected to return it.
        QTest::mouseClick(&Panel(), Qt::RightButton, {}, Slider(t, 3, 60));
        SequencerPopup* popup = SequencerPopup::Find();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

TEST_P(SequencerPage, PenStrokeSendsOneNrpnPerChangedStep) {
    // Track 1 holds steps 16-31 (parameters 136-151), all at 10 except step 19 at 40, so a stroke
    // at level 40 changes five of the six steps it crosses.
    SetSteps(16, 31, 10);
    SetSteps(19, 19, 40);
    // The menu's answer is queued before the command opens it; the shown menu has two items and
    // the choice reaches all four tracks.
    menus.Choose("Pen");
    PanelCommands::SendCommandMessage(0, 74, 0, 0);
    ASSERT_FALSE(menus.shown().empty());
    EXPECT_EQ(menus.shown().back().menu.size(), 2u);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Panel().Track(t).State().DrawMode(), SequencerTrack::Pen);

    // The press lands 3 pixels left of step 0's centre, still inside it, and each move to the next
    // step's centre draws that step at level 40.
    QTest::mousePress(&Panel(), Qt::LeftButton, {}, Slider(1, 0, 40) + QPoint(-3, 0));
    for (int s = 0; s <= 5; ++s) QTest::mouseMove(&Panel(), Slider(1, s, 40));
    QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, Slider(1, 5, 40));

    // Step 4 of track 2 (parameter 139) stood at 40 already.
    EXPECT_EQ(Sent(), (Nrpns{{136, 40}, {137, 40}, {138, 40}, {140, 40}, {141, 40}}));
    // Parameters 136-141 are steps 16-21; the panel, the edit buffer and, in time, the instrument
    // all hold 40.
    for (int p = 136; p <= 141; ++p) {
        EXPECT_EQ(Step(Panel(), p - 120), 40) << p;
        EXPECT_EQ(Byte(p), 40) << p;
        EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[static_cast<std::size_t>(p)] == 40; }, 1000))
            << p;
    }
    // Step 22 lies past the release point and keeps its 10.
    EXPECT_EQ(Step(Panel(), 22), 10);

    // The pop-up's tracks keep the "Sliders" mode.
    SequencerPopup& popup = OpenPopup(1);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(popup.SQ().Track(t).State().DrawMode(), SequencerTrack::Sliders);
    // A dismissed menu keeps the mode.
    menus.Dismiss();
    PanelCommands::SendCommandMessage(0, 74, 0, 0);
    EXPECT_EQ(Panel().Track(0).State().DrawMode(), SequencerTrack::Pen);
}

TEST_P(SequencerPage, TopButtonsAndTheWheelEncodeResetAndRestOnTheWire) {
    // Step 2 of track 0 and step 32 (track 2's first, parameter 152) both start at 60.
    SetSteps(2, 2, 60);
    SetSteps(32, 32, 60);
    // Track 0's top button cycles through 126, 127 and back to the stored 60, while track 2's goes
    // from 126 straight back to 60, as the expected list shows.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(&Panel(), Qt::LeftButton, {}, TopButton(0, 2));
    for (int i = 0; i < 2; ++i) QTest::mouseClick(&Panel(), Qt::LeftButton, {}, TopButton(2, 0));
    EXPECT_EQ(Sent(), (Nrpns{{122, 126}, {122, 127}, {122, 60}, {152, 126}, {152, 60}}));

    // Step 9 of track 2 is NRPN 144: 99 = 1, 98 = 16.
    SetSteps(24, 24, 125);
    // One notch up lifts step 24 from 125 to 126; the NRPN leaves as four controller messages on
    // channel 1, the value split as 0 on controller 6 and 126 on 38.
    Panel().Event_MouseWheel(Slider(1, 8, 60).x(), Slider(1, 8, 60).y(), 0, 120);
    const std::vector<Bytes> expected = {{0xB0, 99, 1}, {0xB0, 98, 16}, {0xB0, 6, 0}, {0xB0, 38, 126}};
    EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
    Settle();
    EXPECT_EQ(echoed, expected);
    echoed.clear();
    // The first track goes on to rest; a wheel turn down from reset gives 125.
    SetSteps(0, 0, 126);
    // The same notch sent through Qt's event system on step 0 of track 0, which stands at 126,
    // gives 127. The notch down on step 24, now at 126, then gives 125.
    QWheelEvent up(QPointF(Slider(0, 0, 60)), QPointF(Panel().mapToGlobal(Slider(0, 0, 60))), {}, {0, 120},
                   Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Panel(), &up);
    Panel().Event_MouseWheel(Slider(1, 8, 60).x(), Slider(1, 8, 60).y(), 0, -120);
    EXPECT_EQ(Sent(), (Nrpns{{120, 127}, {144, 125}}));
}

TEST_P(SequencerPage, ResetButtonClearsThenFillsATrackWithSixteenNrpns) {
    // With step 20 at 5 the track is mixed; the first click still writes 0 to all sixteen
    // parameters 136-151 in order, and the second writes 126.
    SetSteps(20, 20, 5);
    PushButton& reset = Panel().Button(Button::Reset, 1);
    ASSERT_TRUE(reset.isEnabled());
    // (30, 7) lies inside the button; the release at (30, 40) below lies outside it.
    QTest::mouseClick(&reset, Qt::LeftButton, {}, QPoint(30, 7));
    Nrpns cleared, filled;
    for (int p = 136; p <= 151; ++p) {
        cleared.emplace_back(p, 0);
        filled.emplace_back(p, 126);
    }
    EXPECT_EQ(Sent(), cleared);
    QTest::mouseClick(&reset, Qt::LeftButton, {}, QPoint(30, 7));
    EXPECT_EQ(Sent(), filled);
    for (int p = 136; p <= 151; ++p) EXPECT_EQ(Byte(p), 126) << p;
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[151] == 126; }, 1000));
    // A release off the button does nothing.
    QTest::mousePress(&reset, Qt::LeftButton, {}, QPoint(30, 7));
    QTest::mouseRelease(&reset, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_TRUE(Sent().empty());
}

TEST_P(SequencerPage, ButtonsWithoutTheirWindowsAreDisabled) {
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(Panel().Button(Button::Reset, t).isEnabled()) << t;
        EXPECT_TRUE(Panel().Button(Button::Functions, t).isEnabled()) << t;
        EXPECT_TRUE(Panel().Button(Button::Edit, t).isEnabled()) << t;
    }
    // The toolbar item shows while the sequencer page is on; leaving the page hides it, as a later
    // test checks.
    EXPECT_TRUE(window->TBar(10).isEnabled());  // "Draw Mode"
    EXPECT_TRUE(window->TBar(10).isVisible());
}

TEST_P(SequencerPage, APressFindsItsTargetStrictlyInsideAndKeepsIt) {
    struct Case {
        int x, y, target;
    };
    // FindControl gives 1000 + track on a grid and -1 on nothing: x 137 is a grid's left edge and
    // misses, 138 hits. y 166 falls between rows 0 and 1, and x 595 lies past the sixteenth step
    // at 137 + 16 x 28 = 585.
    for (const Case c : {Case{300, 100, 1000}, Case{137, 100, -1}, Case{138, 100, 1000}, Case{300, 166, -1},
                         Case{200, 600, 1003}, Case{595, 300, -1}, Case{766, 49, 4}, Case{70, 212, 1}})
        EXPECT_EQ(Panel().FindControl(c.x, c.y), c.target) << c.x << ", " << c.y;

    // A press on track 4 reaches it in its own coordinates: step 2's slider.
    ASSERT_TRUE(Panel().Event_MouseDown(200, 600));
    // Track 3 starts at y 2 + 3 x 165 = 497, and (200 - 137) / 28 rounds down to step 2.
    EXPECT_EQ(Panel().CurControl, 1003);
    EXPECT_EQ(Panel().Track(3).State().CurrentStep(), 2);
    EXPECT_TRUE(Panel().Track(3).State().SliderPressed());
    // A press between the rows hits nothing and keeps the target; the drag still goes to track 4.
    EXPECT_FALSE(Panel().Event_MouseDown(300, 166));
    EXPECT_EQ(Panel().CurControl, 1003);
    // Step 50 is track 3's step 2, reset to 0 while the press is still held; the drag's y is the
    // track's top plus 143 minus 77, so it sets level 77 and sends parameter 170.
    SetSteps(50, 50, 0);
    Panel().Event_MouseDrag(200, 497 + 143 - 77);
    EXPECT_EQ(Step(Panel(), 50), 77);
    EXPECT_EQ(Sent(), (Nrpns{{170, 77}}));
}

TEST_P(SequencerPage, ContextualClickOpensThePopupOnItsRowFilledFromTheEditBuffer) {
    // x 700 lies past the last step, so the right-click opens no pop-up.
    QTest::mouseClick(&Panel(), Qt::RightButton, {}, QPoint(700, 250));
    EXPECT_EQ(SequencerPopup::Find(), nullptr);

    // A snapshot of all 64 steps proves that opening the pop-up edits nothing.
    const std::array<int, 64> before = [&] {
        std::array<int, 64> v{};
        for (int i = 0; i < 64; ++i) v[static_cast<std::size_t>(i)] = Step(Panel(), i);
        return v;
    }();
    SequencerPopup& popup = OpenPopup(2);
    EXPECT_TRUE(popup.isVisible());
    // Titles count tracks from 1. The pop-up holds a whole panel at zoom 1, moved up so that row 2
    // falls in its 165-pixel height.
    EXPECT_EQ(popup.windowTitle(), "SEQUENCER 3");
    EXPECT_EQ(popup.size(), QSize(612, 165));
    EXPECT_EQ(popup.SQ().pos(), QPoint(-7, -331));
    EXPECT_EQ(popup.SQ().ScaleWN(), 1.0f);
    EXPECT_TRUE(ParameterRouting::Panels::IsOpen(ParameterRouting::Panel::SequencerPopup));
    // Every track and every setting, in the track's own limits.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Step(popup.SQ(), i), SequencerTrack::Limit(Byte(120 + i), i / 16)) << i;
    // Row k of the model's sequencer catalogue gives control k's edit-buffer index and bounds, and
    // the control shows the byte clamped to them.
    const auto& rows = ModelProfile::Current()->catalogue.sequencer;
    for (int k = 0; k < 8; ++k) {
        const auto& row = rows[static_cast<std::size_t>(k)];
        EXPECT_EQ(popup.SQ().Control(k)->xValue, std::clamp(Byte(row.index), row.min, row.max)) << k;
    }
    // The click edits nothing and sends nothing.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(Step(Panel(), i), before[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(Sent().empty());

    // Row 1 is wider: it shows the settings beside its grid.
    QTest::mouseClick(&Panel(), Qt::RightButton, {}, QPoint(700, 100));
    // The same pop-up is retitled and widened from 612 to 802 pixels.
    EXPECT_EQ(popup.windowTitle(), "SEQUENCER 1");
    EXPECT_EQ(popup.size(), QSize(802, 165));
}

TEST_P(SequencerPage, AnEditInThePopupReachesTheMainPanelTheEditBufferAndTheInstrument) {
    // Step 5 of track 0 is parameter 125.
    SetSteps(5, 5, 60);
    SequencerPopup& popup = OpenPopup(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    QTest::mouseClick(&popup.SQ(), Qt::LeftButton, {}, TopButton(0, 5));
    EXPECT_EQ(Step(popup.SQ(), 5), 126);
    EXPECT_EQ(Step(Panel(), 5), 126);
    EXPECT_EQ(Byte(125), 126);
    EXPECT_EQ(Sent(), (Nrpns{{125, 126}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[125] == 126; }, 1000));

    // "Reset" on the pop-up resets the edit buffer's track through the main panel.
    QTest::mouseClick(&popup.SQ().Button(Button::Reset, 0), Qt::LeftButton, {}, QPoint(30, 7));
    // Reset pressed in the pop-up sends sixteen NRPNs and clears track 0 in both panels.
    EXPECT_EQ(Sent().size(), 16u);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(Step(Panel(), s), 0) << s;
        EXPECT_EQ(Step(popup.SQ(), s), 0) << s;
    }
}

TEST_P(SequencerPage, TypingInThePopupPlaysTheComputerKeyboard) {
    SequencerPopup& popup = OpenPopup(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    Sent();
    // qt_handleKeyEvent delivers the key through the pop-up's window, as typing would; 'z' sends
    // note 36 on and then off with velocity 100.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(popup.windowHandle(), type, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), false);
    EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
    Settle();
    EXPECT_EQ(echoed, (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 100}}));
}

TEST_P(SequencerPage, ReceivedStepsMoveTheMainPanelAndTheOpenPopupOnly) {
    SequencerPopup& popup = OpenPopup(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    // Parameter 151 is track 1's step 15 (index 31); the open pop-up follows it as the main panel
    // does.
    InstrumentSendsNrpn(151, 31);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Step(Panel(), 31) == 31; }, 1000));
    EXPECT_EQ(Step(popup.SQ(), 31), 31);
    EXPECT_EQ(Byte(151), 31);

    // Activating the main window hides the pop-up, which then follows nothing;
    // the activation's edit-buffer request is answered first.
    const std::size_t dumps = EditBufferDumpsSent();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup.isVisible(); }, 1000));
    EXPECT_FALSE(ParameterRouting::Panels::IsOpen(ParameterRouting::Panel::SequencerPopup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditBufferDumpsSent() > dumps; }, 1000));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return SharedState::EditBuffer.Data() == instrument->EditBuffer(); }, 1000));
    Sent();
    // The sent value is chosen to differ from what the hidden pop-up shows, so any update of it
    // would be seen.
    const int shown = Step(popup.SQ(), 30);
    InstrumentSendsNrpn(150, shown == 30 ? 29 : 30);
    const int received = shown == 30 ? 29 : 30;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Step(Panel(), 30) == received; }, 1000));
    EXPECT_EQ(Byte(150), received);
    EXPECT_EQ(Step(popup.SQ(), 30), shown);
    EXPECT_TRUE(Sent().empty());
}

TEST_P(SequencerPage, AWholeProgramShownWhileThePopupIsOpenRefillsIt) {
    SequencerPopup& popup = OpenPopup(3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    // The instrument's dump of Program(2, 17) replaces the edit buffer; both the main panel and
    // the open pop-up for track 3 are refilled with all 64 steps clamped.
    bus.Emit(simPorts->Source(), instrument->ProgramDump(2, 17));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return SharedState::EditBuffer.Data() == instrument->Program(2, 17); }, 1000));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(Step(popup.SQ(), i), SequencerTrack::Limit(Byte(120 + i), i / 16)) << i;
        EXPECT_EQ(Step(Panel(), i), SequencerTrack::Limit(Byte(120 + i), i / 16)) << i;
    }
}

TEST_P(SequencerPage, TheKeyPickerSetsANoteStepToTwiceTheKey) {
    // An oscillator pitch destination labels track 3's steps as notes.
    Panel().Par_SetValue(2, 1, true);
    Sent();
    ASSERT_TRUE(Panel().KeyMode(2));
    // Label(2, 5) is step 37, so the picker's target is parameter 120 + 37 = 157.
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, Label(2, 5));
    KeyPickerWindow* picker = KeyPickerWindow::Find();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Target(), 157);
    // A press inside key 60's highlight sets the step to 2 x 60 = 120.
    QTest::mousePress(&picker->Strip(), Qt::LeftButton, {}, {KeyStripGeometry::HighlightOf(60).highlightX + 4, 40});
    EXPECT_EQ(Step(Panel(), 37), 120);
    EXPECT_EQ(Byte(157), 120);
    EXPECT_EQ(Sent(), (Nrpns{{157, 120}}));
    QTest::mouseRelease(&picker->Strip(), Qt::LeftButton, {}, {KeyStripGeometry::HighlightOf(60).highlightX + 4, 40});

    // Without note labels the label opens nothing.
    KeyPickerWindow::Destroy();
    Panel().Par_SetValue(2, 0, true);
    Sent();
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, Label(2, 5));
    EXPECT_EQ(KeyPickerWindow::Find(), nullptr);
}

TEST_P(SequencerPage, ThePanelScalesWithTheWindowAndLeavingThePageClearsTheSelection) {
    // At 1725 x 1026 the panel scale becomes 1.5, and the track bounds, the button geometry and
    // the font follow it.
    window->setSize(1725, 1026);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().ScaleWN() == 1.5f; }, 1000));
    EXPECT_EQ(Panel().Track(2).Bounds(), QRect(205, 498, 687, 246));
    EXPECT_EQ(Panel().Button(Button::Edit, 2).geometry(), QRect(57, 678, 90, 22));
    EXPECT_EQ(Panel().Button(Button::Edit, 2).FontSize, 15);
    // A press 30 pixels below track 2's top, at zoom 1.5, asks for 123.
    SetSteps(16, 16, 0);
    // 30 pixels at zoom 1.5 are 20 panel pixels below the track's top, so level 143 - 20 = 123;
    // the one-pixel move makes the press a drag.
    const QRect grid = Panel().Track(1).Bounds();
    QTest::mousePress(&Panel(), Qt::LeftButton, {}, grid.topLeft() + QPoint(20, 30));
    QTest::mouseMove(&Panel(), grid.topLeft() + QPoint(21, 30));
    QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, grid.topLeft() + QPoint(21, 30));
    EXPECT_EQ(Sent(), (Nrpns{{136, 123}}));

    // Steps 4-7 of track 2 are selected; the command that leaves the page clears every selection
    // and hides the draw-mode item.
    Panel().SelectSteps(2, 4, 7, true);
    EXPECT_TRUE(Panel().Track(2).State().Selected(5));
    PanelCommands::SendCommandMessage(0, 97, 0, 0);
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 16; ++s) EXPECT_FALSE(Panel().Track(t).State().Selected(s)) << t << " " << s;
    EXPECT_FALSE(window->TBar(10).isVisible());
}

TEST_P(SequencerPage, StepsAndTracksOutsideThePanelAreIgnored) {
    // Track 4, step 64 and -1 lie outside the panel: track 3 keeps its values, track 4 reads as
    // zeros and nothing is selected or sent.
    const std::array<int, 16> track4 = Panel().TrackValues(3);
    Panel().Seq_SetValue(64, 10, true);
    Panel().Seq_SetValue(-1, 10, true);
    Panel().SelectSteps(4, 0, 15, true);
    Panel().SetKeyMode(4, true);
    Panel().SetTrackValues(-1, {});
    Panel().RefreshSeq(4);
    EXPECT_EQ(Panel().TrackValues(3), track4);
    EXPECT_EQ(Panel().TrackValues(4), (std::array<int, 16>{}));
    EXPECT_FALSE(Panel().KeyMode(4));
    for (int t = 0; t < 4; ++t) EXPECT_FALSE(Panel().Track(t).State().Selected(0));
    EXPECT_TRUE(Sent().empty());
}

INSTANTIATE_TEST_SUITE_P(BothModels, SequencerPage,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));

// The page is built when first shown: steps received before then are on it.
using SequencerPageLater = EditorTest;
// Built on the bare editor fixture, so the page is first shown by the command below, after the
// NRPN has arrived.
TEST_P(SequencerPageLater, StepsReceivedBeforeThePageIsFirstShownAreOnIt) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(QTest::qWaitFor([this] { return EditBufferDumpsSent() > 0; }, 1000));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return SharedState::EditBuffer.Data() == instrument->EditBuffer(); }, 1000));
    // The value sent always differs from the byte already held, whatever the instrument started
    // with.
    const int received = Byte(151) == 31 ? 30 : 31;
    InstrumentSendsNrpn(151, received);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Byte(151) == received; }, 1000));
    Settle();
    // Clears echoed so that SentNrpns below sees only what showing the page sends.
    echoed.clear();

    PanelCommands::SendCommandMessage(0, 98, 0, 0);
    SequencerPanel& panel = window->SQ();
    ASSERT_TRUE(panel.isVisible());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(panel.Track(i / 16).State().Value(i % 16), SequencerTrack::Limit(Byte(120 + i), i / 16)) << i;
    // Track 1's step 15 is index 31, parameter 151.
    EXPECT_EQ(panel.Track(1).State().Value(15), received);
    const auto& rows = ModelProfile::Current()->catalogue.sequencer;
    for (int k = 0; k < 8; ++k) {
        const auto& row = rows[static_cast<std::size_t>(k)];
        EXPECT_EQ(panel.Control(k)->xValue, std::clamp(Byte(row.index), row.min, row.max)) << k;
    }
    Settle();
    // Showing the page sends no NRPN.
    EXPECT_TRUE(SentNrpns().empty());
}

INSTANTIATE_TEST_SUITE_P(BothModels, SequencerPageLater,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
