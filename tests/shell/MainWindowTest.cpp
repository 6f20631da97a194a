/*
 * Drives the whole editor, built by EditorTest once for each of the two models, through its main
 * window. It covers the opening page, knob drags going out as NRPNs, NRPNs and program data coming
 * in from the simulated instrument, the section pop-up, page switching and scaling, and the
 * panel's drawing. Outgoing NRPNs are read back from the editor's virtual source with SentNrpns.
 * Incoming data arrives over the loopback bus as posted deliveries, so most checks wait with
 * qWaitFor or Settle before reading. Controls are checked against SharedState::EditBuffer, held to
 * each control's Min and Max, and every test that uses the mouse shows the window first.
 */
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QLabel>
#include <QTest>

#include "EditorFixture.h"
#include "controls/EnvelopeEditor.h"
#include "controls/LedSwitch.h"
#include "controls/PushButton.h"
#include "controls/StatusLabel.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/Sysex.h"
#include "editor/ProgramDisplay.h"
#include "editor/SectionPopup.h"
#include "editor/SoundEditorPanel.h"
#include "editor/ValueCaptions.h"
#include "sequencer/SequencerPanel.h"
#include "shell/PanelCommands.h"
#include "support/PictureChecks.h"

namespace {
using SharedState::EditBuffer;

// Geometry as one value, compared field by field through the defaulted ==.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};
// The position is relative to the parent, as QWidget::x and y give it.
Rect Of(const QWidget& w) { return {w.x(), w.y(), w.width(), w.height()}; }

constexpr int FrequencyKnob = 20;  // "Frequency" of the filter on both models, NRPN 15
constexpr int FrequencyNrpn = 15;

bool IsDesktop() { return InstrumentModel::Current == InstrumentModel::ModelDesktop; }
// The tempo control's index differs by model: 95 on Desktop, 101 on the other model.
int TempoKnob() { return IsDesktop() ? 95 : 101; }

TEST_P(EditorTest, OpensOnTheProgramPageShowingTheEditBuffer) {
    EXPECT_EQ(window->windowTitle(), "Zuziv SoundEditor");
    // Page 0 is the program page at full scale. The sequencer page is parked at x = -4000 and
    // hidden.
    EXPECT_EQ(window->Panel_Mode, 0);
    EXPECT_EQ(window->ScaleWN, 1.0f);
    EXPECT_EQ(Of(window->EA()), (Rect{0, 20, 1150, 670}));
    EXPECT_EQ(Of(window->SQ()), (Rect{-4000, 20, 50, 50}));
    EXPECT_FALSE(window->SQ().isVisibleTo(window));
    EXPECT_FALSE(window->TBar(9).isVisibleTo(window));
    EXPECT_FALSE(window->TBar(10).isVisibleTo(window));
    EXPECT_TRUE(window->TBar(5).isVisibleTo(window));
    EXPECT_EQ(window->TBar(0).toolTip(), "Receive Current Program");
    EXPECT_EQ(window->TBar(5).toolTip(), "Use HOME key to toggle");
    EXPECT_EQ(window->StatLab().xCaption, "Trn");
    EXPECT_EQ(window->EA().Control(FrequencyKnob)->xValue, EditBuffer.Byte(FrequencyKnob));
    EXPECT_EQ(window->EA().CurSndT->text().toStdString(), EditBuffer.Name());
    // Opening sends no NRPN and leaves sending not suppressed.
    Settle();
    EXPECT_TRUE(SentNrpns().empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_P(EditorTest, KnobDragSendsItsNrpnAndShowsTheValue) {
    window->show();
    SoundEditorPanel& panel = window->EA();
    const PaintedControl& knob = *panel.Control(FrequencyKnob);
    // The knob's centre is 32 and 25 pixels in from its Left and Top. The drag goes from
    // below-left of it to above-right, 40 pixels each way, which raises the value above 80.
    const QPoint centre(knob.Left + 32, knob.Top + 25);
    QTest::mousePress(&panel, Qt::LeftButton, {}, centre + QPoint(-20, 20));
    QTest::mouseMove(&panel, centre + QPoint(20, -20));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, centre + QPoint(20, -20));
    EXPECT_GT(knob.xValue, 80);
    EXPECT_EQ(EditBuffer.Byte(FrequencyKnob), knob.xValue);
    // The status line shows the sent NRPN; a value of 95 would read Trn NRPN Index: 15 Val: 95.
    EXPECT_EQ(window->StatLab().xCaption, "Trn NRPN Index: 15 Val: " + std::to_string(knob.xValue));
    // The simulated instrument keeps the value in the byte its NRPN map names.
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[FrequencyKnob] == knob.xValue; }, 1000));
    ASSERT_FALSE(SentNrpns().empty());
    // SentNrpns rebuilds each NRPN from four controller values, with number and value each sent as
    // two 7-bit halves. The last one sent is 15 with the knob's value.
    EXPECT_EQ(SentNrpns().back(), std::make_pair(FrequencyNrpn, knob.xValue));
}

TEST_P(EditorTest, InstrumentsNrpnMovesItsControlAndIsNotSentBack) {
    // The NRPN arrives posted, so the control moves only after events run, which is why the test
    // waits.
    InstrumentSendsNrpn(FrequencyNrpn, 123);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->EA().Control(FrequencyKnob)->xValue == 123; }, 1000));
    EXPECT_EQ(window->EA().Control(FrequencyKnob)->xCaption, "123");
    EXPECT_EQ(EditBuffer.Byte(FrequencyKnob), 123);
    // Received NRPNs show with Rec. where sent ones show Trn.
    EXPECT_EQ(window->StatLab().xCaption, "Rec. NRPN Index: 15 Val: 123");
    Settle();
    // A received value is not sent back to the instrument.
    EXPECT_TRUE(SentNrpns().empty());
}

TEST_P(EditorTest, ReceivedProgramShowsOnEveryControl) {
    // The category label, bank 2 and number 127 feed the name-area labels checked below, which
    // read 07 Lead and C:128.
    ProgramLibrary::CatLabel[7] = "07 Lead";
    CurrentProgram::Bank = 2;
    CurrentProgram::Number = 127;
    Zuziv_program received;
    received.CopyFrom(EditBuffer);
    // Bytes 0 to 110 get i % 4 as a background, and chosen bytes then get values with known
    // captions.
    for (int i = 0; i <= 110; ++i) received.SetByte(static_cast<std::size_t>(i), static_cast<std::uint8_t>(i % 4));
    received.SetByte(0, 61);    // Osc 1 Freq
    received.SetByte(1, 100);   // Fine
    received.SetByte(2, 200);   // Shape/PW: above its maximum of 103, captioned as received
    received.SetByte(13, 2);    // Glide Mode
    received.SetByte(static_cast<std::size_t>(TempoKnob()), 140);
    received.SetByte(28, 90);   // filter envelope attack
    // The name is shown padded to 16 characters, with the markup kept as text.
    received.SetName("Brass<i>  ");
    received.SetCat(7);
    EditBuffer.CopyFrom(received);

    ProgramDisplay::Display(EditBuffer);

    SoundEditorPanel& panel = window->EA();
    // The last control index checked is 108 on Desktop and 110 on the other model. Controls not
    // set up are skipped.
    const int last = IsDesktop() ? 108 : 110;
    for (int i = 0; i <= last; ++i) {
        const PaintedControl& c = *panel.Control(i);
        if (!c.IsSetUp()) continue;
        // A shown value is the byte held to the control's range, so byte 2 at 200 shows as 103.
        EXPECT_EQ(c.xValue, std::clamp<int>(received.Byte(static_cast<std::size_t>(i)), c.Min, c.Max)) << i;
    }
    const struct {
        int control;
        const char* caption;
    } captions[] = {{0, "C#5"}, {1, "50"}, {2, "PW 196"}, {13, "Fixed Time"}, {TempoKnob(), "140 bpm"}};
    for (const auto& c : captions) EXPECT_EQ(panel.Control(c.control)->xCaption, c.caption) << c.control;
    EXPECT_EQ(panel.Control(2)->xValue, 103);
    EXPECT_EQ(panel.Env(0).ValueX[1], 90);
    EXPECT_EQ(panel.CurSndT->text(), "Brass<i>        ");
    EXPECT_EQ(panel.CurSndC->text(), "07 Lead");
    EXPECT_EQ(panel.CurSndN->text(), "C:128");
    // Displaying leaves the edit buffer unchanged.
    EXPECT_EQ(EditBuffer, received);
    Settle();
    EXPECT_TRUE(SentNrpns().empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_P(EditorTest, EachActivationRequestsTheEditBufferOnce100MsLater) {
    // The instrument answers each request with one edit-buffer dump, which becomes the edit buffer.
    window->Event_Activate();
    // The second activation comes 40 ms after the first, while the first request is still pending.
    QTest::qWait(40);
    window->Event_Activate();  // again while pending: still one request
    QTest::qWait(50);
    // At 90 ms no dump has come yet. One comes later, and 150 ms more brings no second one.
    EXPECT_EQ(EditBufferDumpsSent(), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditBufferDumpsSent() == 1; }, 1000));
    QTest::qWait(150);
    EXPECT_EQ(EditBufferDumpsSent(), 1u);
    // The dump the instrument answers with replaces the edit buffer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditBuffer.Data() == instrument->EditBuffer(); }, 1000));
    // A later activation, once nothing is pending, requests again.
    window->Event_Activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditBufferDumpsSent() == 2; }, 1000));
}

TEST_P(EditorTest, SectionPopupShowsTheSectionFollowsTheRoutingAndHidesOnActivation) {
    window->show();
    // The value arrives before the pop-up is opened, and the pop-up shows it anyway once opened.
    ParameterRouting::ReceiveNRPN(FrequencyNrpn, 77);
    // A right-click at 100, 250 opens the LOW PASS FILTER pop-up. Its panel is shifted to -13,
    // -164 inside the 564 by 156 window.
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(100, 250));
    SectionPopup* popup = window->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowTitle(), "LOW PASS FILTER");
    EXPECT_EQ(popup->size(), QSize(564, 156));
    EXPECT_EQ(popup->EA().pos(), QPoint(-13, -164));
    // While the pop-up is open, the routing counts it, so received values reach it as well.
    EXPECT_TRUE(ParameterRouting::Panels::IsOpen(ParameterRouting::Panel::SoundPopup));
    EXPECT_EQ(popup->EA().Control(FrequencyKnob)->xValue, 77);
    EXPECT_EQ(popup->EA().Env(0).ValueX[1], EditBuffer.Byte(28));

    // A knob turned in the pop-up moves the main panel and is sent once.
    popup->EA().Par_SetValue(FrequencyKnob, 60, true);
    EXPECT_EQ(window->EA().Control(FrequencyKnob)->xValue, 60);
    Settle();
    EXPECT_EQ(SentNrpns(), (std::vector<std::pair<int, int>>{{FrequencyNrpn, 60}}));
    InstrumentSendsNrpn(FrequencyNrpn, 61);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->EA().Control(FrequencyKnob)->xValue == 61; }, 1000));
    EXPECT_EQ(window->EA().Control(FrequencyKnob)->xValue, 61);

    // Activation hides the pop-up and the routing stops counting it, so 62 below reaches only the
    // main panel.
    window->Event_Activate();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(ParameterRouting::Panels::IsOpen(ParameterRouting::Panel::SoundPopup));
    ParameterRouting::ReceiveNRPN(FrequencyNrpn, 62);
    EXPECT_EQ(popup->EA().Control(FrequencyKnob)->xValue, 61);
    EXPECT_EQ(window->EA().Control(FrequencyKnob)->xValue, 62);

    // Reopened from its own panel's section 10, the whole pop-up is current again.
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(1100, 400));
    EXPECT_EQ(popup->windowTitle(), IsDesktop() ? "ASSIGN" : "UNISON");
    EXPECT_EQ(popup->size(), QSize(130, 166));
    EXPECT_EQ(popup->EA().Control(FrequencyKnob)->xValue, 62);
    EXPECT_EQ(popup->EA().ScaleWN(), 1.0f);
}

TEST_P(EditorTest, SectionPopupClosesWithEscapeAndStopsFollowing) {
    window->show();
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(100, 250));
    SectionPopup* popup = window->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // Z is taken as a note and leaves the pop-up up, while Escape hides it.
    QTest::keyClick(popup, Qt::Key_Z);  // a note, not a close
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(ParameterRouting::Panels::IsOpen(ParameterRouting::Panel::SoundPopup));
    // Once closed, the pop-up misses received values. Reopening it shows 44.
    ParameterRouting::ReceiveNRPN(FrequencyNrpn, 44);
    EXPECT_NE(popup->EA().Control(FrequencyKnob)->xValue, 44);
    // Opened again, it shows the section and the value it missed.
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(100, 250));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->EA().Control(FrequencyKnob)->xValue, 44);
}

TEST_P(EditorTest, ProgramDisplayedWhilePopupIsOpenFillsThePopupToo) {
    window->show();
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(100, 250));
    SectionPopup* popup = window->Popup();
    ASSERT_NE(popup, nullptr);
    // The values are changed straight in the edit buffer. Display then fills the open pop-up as
    // well as the main panel and sends nothing.
    EditBuffer.SetByte(FrequencyKnob, 150);
    EditBuffer.SetByte(28, 99);
    EditBuffer.SetName("Newer");
    ProgramDisplay::Display(EditBuffer);
    EXPECT_EQ(popup->EA().Control(FrequencyKnob)->xValue, 150);
    EXPECT_EQ(popup->EA().Env(0).ValueX[1], 99);
    EXPECT_EQ(popup->EA().CurSndT->text(), "Newer           ");
    Settle();
    EXPECT_TRUE(SentNrpns().empty());
}

TEST_P(EditorTest, PopupLinkSwitchesStartAsTheClickedPanelsAndSwitchTheLinkMode) {
    window->show();
    // This command turns SYNCosc on before the pop-up exists.
    PanelCommands::SendCommandMessage(0, 600, 0, 1);
    EXPECT_TRUE(ParameterRouting::SYNCosc);
    QTest::mousePress(&window->EA(), Qt::RightButton, {}, QPoint(100, 100));
    SoundEditorPanel& popupPanel = window->Popup()->EA();
    // ParSyncO starts at 1, following SYNCosc, and ParSyncE starts at 0.
    EXPECT_EQ(popupPanel.ParSyncO->xValue, 1);
    EXPECT_EQ(popupPanel.ParSyncE->xValue, 0);
    // Clicking ParSyncO turns SYNCosc off, and the main panel's switch follows to 0.
    QTest::mouseClick(popupPanel.ParSyncO, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_FALSE(ParameterRouting::SYNCosc);
    EXPECT_EQ(window->EA().ParSyncO->xValue, 0);
}

TEST_P(EditorTest, PagesSwitchAndScaleWithTheWindow) {
    window->show();
    // 575 is half of the 1150-pixel width of the opening layout, so the scale is 0.5. The panel
    // becomes 575 by 335 below a 10-pixel strip.
    window->resize(575, 400);
    EXPECT_EQ(window->ScaleWN, 0.5f);
    EXPECT_EQ(Of(window->EA()), (Rect{0, 10, 575, 335}));
    EXPECT_EQ(window->EA().ScaleWN(), 0.5f);

    // 1035 is 0.9 of 1150, but the float products are cut down, so the panel is 1034 by 602 rather
    // than 1035 by 603.
    window->resize(1035, 700);
    // The toolbar strip scales too: 17 pixels at 0.89999998.
    EXPECT_EQ(Of(window->EA()), (Rect{0, 17, 1034, 602}));
    // TBar(5) switches to the sequencer page. The sequencer takes the full area, the program panel
    // shrinks to 397 by 231 at scale 0.9 / 2.6, and the button now offers Program with flag 97.
    QTest::mouseClick(&window->TBar(5), Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(window->Panel_Mode, 1);
    EXPECT_EQ(Of(window->EA()), (Rect{566, 169, 397, 231}));
    EXPECT_EQ(window->EA().ScaleWN(), static_cast<float>(0.9f / 2.6));
    EXPECT_EQ(Of(window->SQ()), (Rect{0, 17, 1034, 602}));
    EXPECT_TRUE(window->SQ().isVisible());
    EXPECT_EQ(window->TBar(5).Caption, "Program");
    EXPECT_EQ(window->TBar(5).CommandFlag, 97);
    EXPECT_TRUE(window->TBar(9).isVisible());
    EXPECT_TRUE(window->TBar(10).isVisible());

    // Home switches back. The sequencer moves off to the left so its right edge is at 0, the
    // button offers Sequencer with flag 98, and TBar(9) is hidden again.
    QTest::keyClick(window, Qt::Key_Home);
    EXPECT_EQ(window->Panel_Mode, 0);
    EXPECT_EQ(Of(window->EA()), (Rect{0, 17, 1034, 602}));
    EXPECT_EQ(window->SQ().x() + window->SQ().width(), 0);
    EXPECT_EQ(window->TBar(5).Caption, "Sequencer");
    EXPECT_EQ(window->TBar(5).CommandFlag, 98);
    EXPECT_FALSE(window->TBar(9).isVisible());

    // SwitchPrgSeq with 42 leaves the program page as it was.
    window->SwitchPrgSeq(42);
    EXPECT_EQ(Of(window->EA()), (Rect{0, 17, 1034, 602}));
    // Even ScaleALL(0) leaves a positive scale and a panel wider than zero.
    window->ScaleALL(0);
    EXPECT_GT(window->ScaleWN, 0.0f);
    EXPECT_GT(window->EA().width(), 0);
}

// The panel keeps a picture of itself and draws only what changed: after a
// page round trip, a zoom round trip and a received program, the window shows
// what a panel drawn afresh in the same state shows.
TEST_P(EditorTest, ThePanelIsAFreshDrawingAfterPagesZoomsAndAProgram) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The edit buffer the activation asks for is in and shown.
    QTest::qWait(300);
    // Compares the window's pixels over the program panel with a panel made afresh at the same
    // scale and size, filled from the edit buffer with the same captions.
    const auto expectFresh = [&](const char* after) {
        QTest::qWait(20);
        QCoreApplication::processEvents();
        const SoundEditorPanel& shown = window->EA();
        ControlServices captioned;
        captioned.caption = [](int param, int value) { return ValueCaptions::SndValDes(param, value); };
        SoundEditorPanel fresh(captioned);
        fresh.ScaleMe(shown.ScaleWN());
        fresh.resize(shown.size());
        ProgramDisplay::Display_SectionPopup(EditBuffer, fresh);
        // The link switches are copied from the shown panel, so the comparison covers the rest of
        // the drawing.
        fresh.ParSyncO->xValue = shown.ParSyncO->xValue;
        fresh.ParSyncE->xValue = shown.ParSyncE->xValue;
        // The part of the panel the window shows.
        const QRect place = QRect(shown.mapTo(window, QPoint(0, 0)), shown.size()).intersected(window->rect());
        // The window's back buffer is read as an image. The fresh panel is grabbed over the same
        // rectangle, moved into its own coordinates.
        const auto* buffer = static_cast<const QImage*>(window->backingStore()->paintDevice());
        EXPECT_TRUE(PictureChecks::SamePixels(buffer->copy(place),
                               fresh.grab(place.translated(-shown.mapTo(window, QPoint(0, 0)))).toImage()))
            << after;
    };
    expectFresh("the first drawing");
    // Two page round trips with Home, each followed by a check.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(window, Qt::Key_Home);
        QTest::qWait(20);
        QTest::keyClick(window, Qt::Key_Home);
        expectFresh("a page round trip");
    }
    const QSize size = window->size();
    // A zoom to one and a half times the size, then back to the old size.
    window->resize(size.width() * 3 / 2, size.height() * 3 / 2);
    expectFresh("a zoom");
    window->resize(size);
    expectFresh("a zoom round trip");
    // A program dump from the instrument for bank 2, number 17, which shows as C:018.
    bus.Emit(simPorts->Source(), instrument->ProgramDump(2, 17));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->EA().CurSndN->text() == "C:018"; }, 1000));
    expectFresh("a received program");
    QTest::keyClick(window, Qt::Key_Home);
    QTest::qWait(20);
    QTest::keyClick(window, Qt::Key_Home);
    expectFresh("a received program and a page round trip");
}

// A burst from the instrument: a knob turned through 1,000 values, a program
// change and an edit-buffer dump, in several orders, all arriving before the
// editor gets to read any of it. The panel and the edit buffer end on what the
// instrument sent last, and nothing goes back.
TEST_P(EditorTest, ABurstFromTheInstrumentEndsOnItsLastWordWhateverTheOrder) {
    // The dump bytes follow (i * 5 + 3) % 100, so none of them is 103. The asserts check that both
    // sources differ from 103, so the turns' last value can be told apart.
    std::vector<std::uint8_t> dumped(Zuziv_program::BlockSize);
    for (std::size_t i = 0; i < dumped.size(); ++i) dumped[i] = static_cast<std::uint8_t>((i * 5 + 3) % 100);
    Zuziv_program fromDump;
    fromDump.SetData(dumped);
    // The program change sent below is controller 32 with 1 followed by program 5, and it loads
    // this slot.
    const Zuziv_program fromMemory = SharedState::Slot(1, 5);
    ASSERT_NE(fromMemory.Byte(FrequencyKnob), 103);
    ASSERT_NE(fromDump.Byte(FrequencyKnob), 103);

    enum Step { Turns, ProgramChange, Dump };
    const auto withTurns = [](Zuziv_program program) {
        program.SetByte(FrequencyKnob, 103);  // 999 % 128, the knob's last value
        return program;
    };
    // Each order must end on its last step: a dump gives the dump, a program change gives slot 1,
    // 5, and turns after either set byte 20 to 103 on top of it.
    const struct {
        const char* name;
        std::vector<Step> steps;
        Zuziv_program last;
    } cases[] = {
        {"turns, program change, dump", {Turns, ProgramChange, Dump}, fromDump},
        {"turns, dump, program change", {Turns, Dump, ProgramChange}, fromMemory},
        {"program change, dump, turns", {ProgramChange, Dump, Turns}, withTurns(fromDump)},
        {"dump, turns, program change", {Dump, Turns, ProgramChange}, fromMemory},
        {"dump, program change, turns", {Dump, ProgramChange, Turns}, withTurns(fromMemory)},
    };
    // The same edit-buffer dump is built for the model under test and sent as one packet.
    const Bytes dump = Sysex::BuildEditBufferDump(GetParam(), dumped);
    for (const auto& c : cases) {
        for (const Step step : c.steps) {
            switch (step) {
            case Turns:
                // 1,000 NRPNs for the frequency, with values 0 to 127 over and over, all emitted
                // before any is read.
                for (int k = 0; k < 1000; ++k) InstrumentSendsNrpn(FrequencyNrpn, k % 128);
                break;
            case ProgramChange:
                bus.Emit(simPorts->Source(), {0xB0, 32, 1});
                bus.Emit(simPorts->Source(), {0xC0, 5});
                break;
            case Dump: bus.Emit(simPorts->Source(), dump); break;
            }
        }
        // It gets there, and stays there once everything has been read and drained.
        EXPECT_TRUE(QTest::qWaitFor([&] { return MidiMessages::ReceivedQueue.Count() == 0 && EditBuffer == c.last; }, 5000))
            << c.name;
        // The state must then hold after posted work and timers have run.
        Settle();
        EXPECT_EQ(MidiMessages::ReceivedQueue.Count(), 0) << c.name;
        EXPECT_EQ(EditBuffer, c.last) << c.name;
        EXPECT_TRUE(SentNrpns().empty()) << c.name;
        // A wrong edit buffer has already been reported, so the control checks are skipped for it.
        if (EditBuffer != c.last) continue;
        const SoundEditorPanel& panel = window->EA();
        for (int i = 0; i < panel.ControlCount(); ++i) {
            const PaintedControl& control = *panel.Control(i);
            if (!control.IsSetUp() || i > (IsDesktop() ? 108 : 110)) continue;
            EXPECT_EQ(control.xValue, std::clamp<int>(c.last.Byte(static_cast<std::size_t>(i)), control.Min, control.Max))
                << c.name << ", control " << i;
        }
        EXPECT_FALSE(Session::SendSuppressed);
    }
}

// Every EditorTest runs once for each model.
INSTANTIATE_TEST_SUITE_P(BothModels, EditorTest, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
