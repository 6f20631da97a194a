// The keyboards in the editor as the composition point builds it: what the
// virtual piano, the key picker and the computer keyboard send on the loopback
// bus (read back from the copy on the editor's virtual source).
#include <gtest/gtest.h>

#include <QApplicationStateChangeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "controls/SliderWheel.h"
#include "core/SharedState.h"
#include "editor/SectionPopup.h"
#include "editor/SoundEditorPanel.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/KeyPickerWindow.h"
#include "keyboards/KeyStrip.h"
#include "keyboards/NotePopup.h"
#include "keyboards/PianoKeyboard.h"
#include "keyboards/VirtualPianoWindow.h"
#include "midi/Channel.h"
#include "model/ModelProfile.h"
#include "shell/EditorFixture.h"
#include "shell/MainMenuBar.h"

namespace {
using Window = ToolWindows::Window;

// A key as the platform delivers it: to a window, which passes it on to its focus.
void Key(QWindow* window, char character, bool press, bool repeat = false) {
    const int code = QChar(character).toUpper().unicode();
    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier,
                      QString(QChar(character)), repeat);
}
void Tap(QWindow* window, char character) {
    Key(window, character, true);
    Key(window, character, false);
}

std::vector<Bytes> AllNotesOff() {
    std::vector<Bytes> silence;
    for (std::uint8_t c = 0; c < 16; ++c) silence.push_back({static_cast<std::uint8_t>(0xB0 + c), 0x7B, 0x00});
    return silence;
}

// A point on the piano keyboard's white keys below the black ones, and on a black key.
QPoint White(int key) { return {126 * (key / 12) + PianoGeometry::KeyLeft(key) % 126 + 8, 80}; }
QPoint Black(int key) { return {126 * (key / 12) + PianoGeometry::KeyLeft(key) % 126 + 5, 30}; }
// A point on the strip's lower rows, inside the key's own columns.
QPoint OnStrip(int key) { return {KeyStripGeometry::HighlightOf(key).highlightX + 4, 40}; }

class Keyboards : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The activation's edit-buffer request is answered before the test begins,
        // so that the instrument's dump does not land on a value the test sets.
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditBufferDumpsSent() > 0; }, 1000));
        Sent();
    }
    void TearDown() override {
        Outlets::PickerSteps.Clear();
        EditorTest::TearDown();
    }

    // The channel messages the editor sent since the last call.
    std::vector<Bytes> Sent() {
        // Output waits behind the pause after a System Exclusive request.
        EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
        Settle();
        std::vector<Bytes> messages;
        for (const Bytes& packet : echoed)
            if (packet.size() == 3 && packet[0] >= 0x80 && packet[0] < 0xF0) messages.push_back(packet);
        echoed.clear();
        return messages;
    }

    VirtualPianoWindow& OpenPiano() {
        QAction* item = window->MenuItem("OptionsVPiano");
        EXPECT_NE(item, nullptr);
        window->UpdateCommands();
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        VirtualPianoWindow* piano = VirtualPianoWindow::Find();
        EXPECT_NE(piano, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(piano));
        return *piano;
    }

    QWindow* Main() const { return window->windowHandle(); }

    // Click on the caption strip of the note box opens the key picker.
    KeyPickerWindow& OpenPickerFromTheNoteBox() {
        SoundEditorPanel& panel = window->EA();
        const PaintedControl& box = *panel.Control(ModelProfile::Current()->routing.noteBox);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(box.Left + 10, box.Top + 5));
        KeyPickerWindow* picker = KeyPickerWindow::Find();
        EXPECT_NE(picker, nullptr);
        return *picker;
    }
};

using Piano = Keyboards;
using Picker = Keyboards;

TEST_P(Piano, AGlissandoStrikesEachKeyAndTheReleaseEndsThemAll) {
    VirtualPianoWindow& piano = OpenPiano();
    PianoKeyboard& keys = *piano.GrandP;
    QTest::mousePress(&keys, Qt::LeftButton, {}, White(0));
    QTest::mouseMove(&keys, White(2));
    QTest::mouseMove(&keys, White(4));
    EXPECT_EQ(keys.StatusText(), "Play Chn: 1 Key: E3 Vel: 100");
    QTest::mouseRelease(&keys, Qt::LeftButton, {}, White(4));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 36, 100},
                                          {0x90, 38, 100},
                                          {0x90, 40, 100},
                                          {0x80, 36, 0},
                                          {0x80, 38, 0},
                                          {0x80, 40, 0}}));
    for (int key : {0, 2, 4}) EXPECT_FALSE(keys.Keys().IsDown(key)) << key;
    // Straight down from a black key onto the white key below it strikes nothing.
    QTest::mousePress(&keys, Qt::LeftButton, {}, Black(1));
    QTest::mouseMove(&keys, QPoint(Black(1).x(), 80));
    QTest::mouseRelease(&keys, Qt::LeftButton, {}, QPoint(Black(1).x(), 80));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 37, 100}, {0x80, 37, 0}}));
}

TEST_P(Piano, TheModulationWheelStaysAndThePitchWheelSpringsBack) {
    VirtualPianoWindow& piano = OpenPiano();
    PlayedNotes::MidiChannel = 2;
    SliderWheel& mod = *piano.ModC11;
    SliderWheel& bend = *piano.WheelC11;
    EXPECT_EQ(bend.Value, 64);
    QTest::mousePress(&mod, Qt::LeftButton, {}, QPoint(10, 60));
    QTest::mouseMove(&mod, QPoint(10, 0));
    QTest::mouseRelease(&mod, Qt::LeftButton, {}, QPoint(10, 0));
    EXPECT_EQ(mod.Value, 127);
    EXPECT_EQ(piano.GrandP->StatusText(), "Modul: 127");
    QTest::mousePress(&bend, Qt::LeftButton, {}, QPoint(10, 40));
    QTest::mouseMove(&bend, QPoint(10, 300));
    EXPECT_EQ(piano.GrandP->StatusText(), "Pitch: 0");
    QTest::mouseRelease(&bend, Qt::LeftButton, {}, QPoint(10, 300));
    EXPECT_EQ(bend.Value, 64);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xB2, 0x01, 127}, {0xE2, 0x00, 0x00}, {0xE2, 0x00, 0x40}}));
}

TEST_P(Piano, TheBoxesSetChannelVelocityAndOctaveThroughOneSlider) {
    VirtualPianoWindow& piano = OpenPiano();
    QSlider& slider = *piano.Slid;
    const auto click = [](QLabel* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); };
    EXPECT_EQ(piano.LabOct->text(), " Oct + 3");
    click(piano.MIDIbox);
    EXPECT_TRUE(slider.isVisible());
    EXPECT_EQ(std::make_pair(slider.minimum(), slider.maximum()), std::make_pair(0, 15));
    slider.setValue(15);
    EXPECT_EQ(piano.MIDIbox->text(), "Chn. 16");
    click(piano.LabVol);
    EXPECT_EQ(PlayedNotes::MidiChannel, 15) << "the velocity box leaves the channel";
    EXPECT_EQ(std::make_tuple(slider.minimum(), slider.maximum(), slider.value()), std::make_tuple(0, 127, 100));
    slider.setValue(0);
    EXPECT_EQ(piano.LabVol->text(), "Vel.0");
    click(piano.LabOct);
    EXPECT_EQ(std::make_tuple(slider.minimum(), slider.maximum(), slider.value()), std::make_tuple(0, 6, 3));
    slider.setValue(6);
    EXPECT_EQ(piano.LabOct->text(), " Oct + 6");
    EXPECT_EQ(Sent(), std::vector<Bytes>{}) << "the boxes send nothing";

    // At the top octave G10 still plays, at velocity 0 on channel 16; G#10 would pass 127.
    PianoKeyboard& keys = *piano.GrandP;
    QTest::mouseClick(&keys, Qt::LeftButton, {}, White(55));
    const QString status = keys.StatusText();
    QTest::mouseClick(&keys, Qt::LeftButton, {}, Black(56));
    EXPECT_EQ(keys.StatusText(), status);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x9F, 127, 0}, {0x8F, 127, 0}}));
}

TEST_P(Piano, NotesOnTheEditorsChannelLightItsKeysAndItsReleaseEndsThem) {
    // Before the first opening nothing is lit.
    bus.Emit(simPorts->Source(), {0x90, 60, 64});
    Settle();
    VirtualPianoWindow& piano = OpenPiano();
    PianoKeyboard& keys = *piano.GrandP;
    EXPECT_FALSE(keys.Keys().IsDown(24));
    bus.Emit(simPorts->Source(), {0x90, 62, 64});
    bus.Emit(simPorts->Source(), {0x91, 64, 64});  // another channel
    bus.Emit(simPorts->Source(), {0x90, 20, 64});  // below the keyboard
    Settle();
    for (int key = 0; key < 128; ++key) EXPECT_EQ(keys.Keys().IsDown(key), key == 26) << key;
    bus.Emit(simPorts->Source(), {0x80, 62, 0});
    Settle();
    EXPECT_FALSE(keys.Keys().IsDown(26));

    // Hidden, it still follows; a mouse release ends every key shown down.
    piano.close();
    bus.Emit(simPorts->Source(), {0x90, 60, 64});
    Settle();
    EXPECT_TRUE(keys.Keys().IsDown(24));
    OpenPiano();
    EXPECT_EQ(VirtualPianoWindow::Find(), &piano) << "the same window comes back";
    echoed.clear();
    QTest::mouseClick(&keys, Qt::LeftButton, {}, White(0));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 0}, {0x80, 60, 0}}));
}

TEST_P(Piano, ComputerKeysLightItsKeysAndPlayInItsWindow) {
    VirtualPianoWindow& piano = OpenPiano();
    Key(piano.windowHandle(), 'c', true);
    EXPECT_TRUE(piano.GrandP->Keys().IsDown(4));
    Key(piano.windowHandle(), 'c', false);
    EXPECT_FALSE(piano.GrandP->Keys().IsDown(4));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 40, 100}, {0x80, 40, 100}}));
}

TEST_P(Keyboards, AHeldKeyPlaysOnceAndReleasesItsOwnNoteAcrossAnOctaveChange) {
    Key(Main(), 'z', true);
    for (int i = 0; i < 3; ++i) {
        Key(Main(), 'z', false, true);
        Key(Main(), 'z', true, true);
    }
    Tap(Main(), 'p');
    ASSERT_NE(NotePopup::Find(), nullptr);
    EXPECT_EQ(NotePopup::Find()->Stat->text(), "Octave 2");
    Key(Main(), 'z', false);
    Tap(Main(), 'z');
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 100}, {0x90, 48, 100}, {0x80, 48, 100}}));
}

TEST_P(Keyboards, LosingTheFocusReleasesEveryHeldNote) {
    Key(Main(), 'z', true);
    Key(Main(), 'x', true);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inactive);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 36, 100}, {0x90, 38, 100}, {0x80, 38, 100}, {0x80, 36, 100}}));
    Key(Main(), 'z', false);
    Key(Main(), 'x', false);
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
}

TEST_P(Keyboards, ATypedLetterInATextFieldPlaysNothing) {
    auto* field = new QLineEdit(window);
    field->show();
    field->setFocus();
    Tap(Main(), 'z');
    Tap(Main(), 'p');
    EXPECT_EQ(field->text(), "zp");
    EXPECT_EQ(PlayedNotes::octave, 36);
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
    window->setFocus();
    Tap(Main(), 'z');
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 100}}));
}

TEST_P(Keyboards, TheSectionPopupPlaysAndOtherWindowsDoNot) {
    window->EA().FlashMe(2);
    ASSERT_NE(window->Popup(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Popup()));
    Tap(window->Popup()->windowHandle(), 'x');
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 38, 100}, {0x80, 38, 100}}));

    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    Tap(other.windowHandle(), 'x');
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
    // A key held in the main window and let go over another window still ends.
    Key(Main(), 'x', true);
    Key(other.windowHandle(), 'x', false);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 38, 100}, {0x80, 38, 100}}));
}

// The global settings window plays the keys itself: the filter leaves it alone,
// so an octave key moves the octave once.
TEST_P(Keyboards, TheGlobalSettingsWindowPlaysEachKeyOnce) {
    Outlets::Windows->Show(Window::Globals);
    QWidget* globals = application->Windows().Find(Window::Globals);
    ASSERT_NE(globals, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(globals));
    globals->setFocus();
    Tap(globals->windowHandle(), 'p');
    EXPECT_EQ(PlayedNotes::octave, 48);
    Tap(globals->windowHandle(), 'z');
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x90, 48, 100}, {0x80, 48, 100}}));
    globals->close();
}

TEST_P(Keyboards, TheNotePopupClosesASecondAfterTheLastChange) {
    Tap(Main(), 'p');
    NotePopup* popup = NotePopup::Find();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QTest::qWait(NotePopup::ShownMs / 2);
    Tap(Main(), 'i');
    EXPECT_EQ(NotePopup::Find(), popup) << "one pop-up, its text updated";
    EXPECT_EQ(popup->Stat->text(), "Note Velocity: 105");
    QTest::qWait(NotePopup::ShownMs * 3 / 4);
    EXPECT_EQ(NotePopup::Find(), popup) << "counted from the last change";
    EXPECT_TRUE(QTest::qWaitFor([] { return NotePopup::Find() == nullptr; }, NotePopup::ShownMs));
}

TEST_P(Picker, TheNoteBoxOpensItBesideTheBoxAndAKeySilencesThenSetsTheNote) {
    const int noteBox = ModelProfile::Current()->routing.noteBox;
    KeyPickerWindow& picker = OpenPickerFromTheNoteBox();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Target(), noteBox);
    EXPECT_EQ(picker.width(), 676);
    const PaintedControl& box = *window->EA().Control(noteBox);
    EXPECT_EQ(picker.pos(), window->EA().mapToGlobal(QPoint(box.Left - 610, box.Top + box.Height + 2)));
    EXPECT_EQ(SharedState::KeyPickerOpen, 1);
    EXPECT_EQ(Sent(), std::vector<Bytes>{}) << "nothing before a key is chosen";

    const int nrpn = window->EA().Control(noteBox)->NRPN;
    KeyStrip& strip = picker.Strip();
    QTest::mousePress(&strip, Qt::LeftButton, {}, OnStrip(64));
    std::vector<Bytes> expected = AllNotesOff();
    for (const auto& [controller, value] : {std::pair{99, nrpn >> 7}, {98, nrpn & 0x7F}, {6, 0}, {38, 64}})
        expected.push_back({0xB0, static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)});
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(SharedState::EditBuffer.Data()[static_cast<std::size_t>(noteBox)], 64);
    EXPECT_EQ(window->EA().Control(noteBox)->xValue, 64);
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, OnStrip(64));
    EXPECT_EQ(KeyPickerWindow::Find(), &picker) << "the first release only remembers the key";

    QTest::mouseClick(&strip, Qt::LeftButton, {}, OnStrip(64));
    EXPECT_EQ(Sent().size(), 20u) << "the key is set once more";
    EXPECT_EQ(KeyPickerWindow::Find(), nullptr);
    EXPECT_EQ(SharedState::KeyPickerOpen, 0);
}

TEST_P(Picker, OnlyTheSameKeyReleasedTwiceInARowClosesIt) {
    KeyPickerWindow* picker = &OpenPickerFromTheNoteBox();
    for (const int key : {64, 65, 64, 0}) {
        QTest::mouseClick(&picker->Strip(), Qt::LeftButton, {}, OnStrip(key));
        ASSERT_EQ(KeyPickerWindow::Find(), picker) << key;
    }
    EXPECT_EQ(SharedState::EditBuffer.Data()[static_cast<std::size_t>(picker->Target())], 0);
    QTest::mouseClick(&picker->Strip(), Qt::LeftButton, {}, OnStrip(0));
    EXPECT_EQ(KeyPickerWindow::Find(), nullptr);

    // A new picker counts key 0 as released: a first release of C0 closes it
    // at once, after the press has set the note.
    picker = &OpenPickerFromTheNoteBox();
    const int target = picker->Target();
    SharedState::EditBuffer.SetByte(static_cast<std::size_t>(target), 64);
    QTest::mouseClick(&picker->Strip(), Qt::LeftButton, {}, OnStrip(0));
    EXPECT_EQ(KeyPickerWindow::Find(), nullptr);
    EXPECT_EQ(SharedState::KeyPickerOpen, 0);
    EXPECT_EQ(SharedState::EditBuffer.Data()[static_cast<std::size_t>(target)], 0);
}

// The picker's place counts from the window's top, not the panel's: its left
// edge 610 and its top 22 from the note box, by the zoom, which puts it 2 x
// zoom below the box since the panel lies 20 x zoom below the window's top.
TEST_P(Picker, ItOpensWhereTheWindowsPlaceAndTheZoomPutIt) {
    const int noteBox = ModelProfile::Current()->routing.noteBox;
    const struct {
        int percent;
        QPoint fromWindow;  // the picker's corner from the window's content
        int belowBox;
    } cases[] = {
        {100, {1084 - 610, 198 + 32 + 22}, 2},
        {150, {1626 - 915, 297 + 48 + 33}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        const MainMenuBar::Size size = MainMenuBar::ZoomSize(c.percent);
        window->setSize(size.width, size.height);
        ASSERT_EQ(window->EA().ScaleWN(), c.percent / 100.0f);
        const PaintedControl& box = *window->EA().Control(noteBox);
        KeyPickerWindow& picker = OpenPickerFromTheNoteBox();
        EXPECT_EQ(picker.pos(), window->centralWidget()->mapToGlobal(c.fromWindow));
        EXPECT_EQ(picker.pos().y(), window->EA().mapToGlobal(QPoint(0, box.Top + box.Height)).y() + c.belowBox);
        picker.close();
    }
}

TEST_P(Picker, HoverNamesTheKeyUnderThePointer) {
    KeyPickerWindow& picker = OpenPickerFromTheNoteBox();
    // The strip fills the window from its corner.
    QTest::mouseMove(picker.windowHandle(), OnStrip(59));
    EXPECT_EQ(picker.Strip().Name(), "B4");
    QTest::mouseMove(picker.windowHandle(), OnStrip(60));
    EXPECT_EQ(picker.Strip().Name(), "C5");
}

TEST_P(Picker, TheMainWindowsActivationClosesIt) {
    KeyPickerWindow& picker = OpenPickerFromTheNoteBox();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return KeyPickerWindow::Find() == nullptr; }, 1000));
    EXPECT_EQ(SharedState::KeyPickerOpen, 0);
}

// A step's picker (opened by the sequencer panel) shows keys 0-62 and sets the
// step to twice the key, with no silence.
TEST_P(Picker, AStepTakesTwiceTheKey) {
    struct Steps : KeyPicker::StepPanel {
        void Seq_SetValue(int step, int value) override { set.emplace_back(step, value); }
        std::vector<std::pair<int, int>> set;
    } steps;
    Outlets::PickerSteps.Set(&steps);
    KeyPickerWindow& picker = KeyPickerWindow::Get();
    picker.ShowMe(157);
    EXPECT_EQ(picker.width(), 332);
    QTest::mouseClick(&picker.Strip(), Qt::LeftButton, {}, OnStrip(60));
    EXPECT_EQ(steps.set, (std::vector<std::pair<int, int>>{{37, 120}}));
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
}

INSTANTIATE_TEST_SUITE_P(Desktop, Piano, ::testing::Values(InstrumentModel::ModelDesktop));
INSTANTIATE_TEST_SUITE_P(Desktop, Keyboards, ::testing::Values(InstrumentModel::ModelDesktop));
INSTANTIATE_TEST_SUITE_P(BothModels, Picker, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
