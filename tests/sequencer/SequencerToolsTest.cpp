// The sequencer's tool windows in the whole editor, on both models: the
// functions window, the step editor and the template library, opened by the
// panel's commands and reaching the panel, the edit buffer and the wire.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QToolButton>

#include "core/SharedState.h"
#include "files/FileLinks.h"
#include "files/FileTypes.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/PianoKeyboard.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/SequencerEditWindow.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/SequencerTemplatesWindow.h"
#include "sequencer/StepFunctions.h"
#include "shell/EditorFixture.h"
#include "shell/PanelCommands.h"

namespace {
using Nrpns = std::vector<std::pair<int, int>>;
using Track = std::array<int, 16>;

// Step i is index 120 + i of the edit buffer, as the helpers below use it.
int Byte(int index) { return SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)); }

// Each test starts with the window active, the edit buffer equal to the instrument's and the
// sequencer page shown, with the start-up NRPNs dropped.
class SeqTools : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditBufferDumpsSent() > 0; }, 1000));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return SharedState::EditBuffer.Data() == instrument->EditBuffer(); }, 1000));
        PanelCommands::SendCommandMessage(0, 98, 0, 0);
        ASSERT_TRUE(Panel().isVisible());
        Sent();
    }
    SequencerPanel& Panel() { return window->SQ(); }

    Nrpns Sent() {
        EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
        Settle();
        Nrpns sent = SentNrpns();
        echoed.clear();
        return sent;
    }
    // Sets a track as an edit would, and forgets what that sent.
    void SetTrack(int track, const Track& values) {
        // Step s of track t is index 16 t + s, so the values go to parameters 120 + 16 t + s; each
        // is sent as an edit and the NRPNs are then dropped.
        for (int s = 0; s < 16; ++s) Panel().Seq_SetValue(16 * track + s, values[static_cast<std::size_t>(s)], true);
        Sent();
    }
    // The track as the panel, the edit buffer and the instrument hold it; they must agree.
    Track Values(int track) {
        // Each step is read from the edit buffer and the panel's value for it is checked against
        // that byte.
        Track values{};
        for (int s = 0; s < 16; ++s) {
            const int index = 120 + 16 * track + s;
            values[static_cast<std::size_t>(s)] = Byte(index);
            EXPECT_EQ(Panel().Track(track).State().Value(s), Byte(index)) << index;
        }
        return values;
    }
    // Steps selected on the panel, as track x 16 + step.
    std::vector<int> Selected() {
        // Steps come in track-then-step order, so the list compares directly with Steps().
        std::vector<int> steps;
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s < 16; ++s)
                if (Panel().Track(t).State().Selected(s)) steps.push_back(16 * t + s);
        return steps;
    }
    static std::vector<int> Steps(int track, int from, int to) {
        std::vector<int> steps;
        for (int s = from; s <= to; ++s) steps.push_back(16 * track + s);
        return steps;
    }

    SequencerFunctionsWindow& OpenFunctions(int track) {
        // Command 300 + track opens the functions window on that track and waits until it is
        // active.
        PanelCommands::SendCommandMessage(0, 300 + track, 0, 0);
        SequencerFunctionsWindow* functions = SequencerFunctionsWindow::Find();
        EXPECT_NE(functions, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(functions));
        return *functions;
    }
    static void Click(QListWidget& list, int row) {
        QListWidgetItem* item = list.item(row);
        // Items take mouse input on the list's viewport, so the click goes to the centre of the
        // row's rectangle there.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }
    // The middle of a horizontal slider's handle when it stands at the value.
    static QPoint Handle(const QSlider& slider, int value) {
        // Builds a style option like the slider's own but at the given value, so the style reports
        // where the handle would stand at that value.
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = option.sliderValue = value;
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    }
    // A hand takes the slider's handle, moves it to the value and lets go.
    static void Drag(QSlider& slider, int to) {
        // The press starts on the handle at its present value, so it grabs the handle instead of
        // paging.
        QTest::mousePress(&slider, Qt::LeftButton, {}, Handle(slider, slider.value()));
        QTest::mouseMove(&slider, Handle(slider, to));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, Handle(slider, to));
    }
};

// Distinct values rising from 10 to 40 by 2, so a reversal or a rotation shows in every place.
const Track Rising = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

TEST_P(SeqTools, FunctionsOpenOnTheirTrackWithTheWholeRangeSelectedAndSendNothing) {
    SequencerFunctionsWindow& functions = OpenFunctions(2);
    EXPECT_TRUE(functions.isVisible());
    EXPECT_EQ(functions.windowTitle(), "Sequencer Functions");
    // The range labels count from 1, so steps 0-15 read "1" to "16".
    EXPECT_EQ(functions.RangeLabel(0).text(), "1");
    EXPECT_EQ(functions.RangeLabel(1).text(), "16");
    EXPECT_EQ(Selected(), Steps(2, 0, 15));
    EXPECT_TRUE(Sent().empty());
    // Typing plays the computer keyboard.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(functions.windowHandle(), type, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), false);
    EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 1000));
    Settle();
    EXPECT_EQ(echoed, (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 100}}));
    echoed.clear();

    // From past To pushes To along; the sliders set from code send nothing.
    functions.RangeSlider(1).setValue(5);
    // To is set to 5 and then From to 9, past it: To is pushed to From + 1 = 10, and the labels
    // read "10" and "11". Later, To set to 3 below From 7 pulls From down to To - 1 = 2.
    functions.RangeSlider(0).setValue(9);
    EXPECT_EQ(functions.RangeSlider(1).value(), 10);
    EXPECT_EQ(functions.RangeLabel(0).text(), "10");
    EXPECT_EQ(functions.RangeLabel(1).text(), "11");
    EXPECT_EQ(Selected(), Steps(2, 9, 10));
    functions.RangeSlider(0).setValue(7);
    functions.RangeSlider(1).setValue(3);
    EXPECT_EQ(functions.RangeSlider(0).value(), 2);
    EXPECT_EQ(functions.MoveSlider().maximum(), 2);
    // The track button moves the selection to track 3 and keeps the range 2-3.
    QTest::mouseClick(&functions.TrackButton(3), Qt::LeftButton);
    EXPECT_EQ(Selected(), Steps(3, 2, 3));
    EXPECT_TRUE(Sent().empty());

    // The selection shows only while the window is active.
    window->activateWindow();
    // While the main window is active, the panel shows no selection.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(Selected().empty());
    functions.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&functions));
    EXPECT_EQ(Selected(), Steps(3, 2, 3));

    // Leaving the sequencer page hides the window; the range stays.
    PanelCommands::SendCommandMessage(0, 97, 0, 0);
    // StepFunctions::RangeFrom and RangeTo hold the range while the window is hidden.
    EXPECT_FALSE(functions.isVisible());
    EXPECT_EQ(StepFunctions::RangeFrom, 2);
    EXPECT_EQ(StepFunctions::RangeTo, 3);
}

TEST_P(SeqTools, AFunctionChangesThePanelAndSendsEachStepOnceAndUndoRestoresItsOwnTrack) {
    SetTrack(0, Rising);
    SetTrack(1, Rising);
    SequencerFunctionsWindow& functions = OpenFunctions(0);
    // Reverse on track 0 sends parameters 120-135 in step order, each once.
    Click(functions.Functions(), StepFunctions::Reverse);
    Track reversed = Rising;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Values(0), reversed);
    Nrpns expected;
    for (int s = 0; s < 16; ++s) expected.emplace_back(120 + s, reversed[static_cast<std::size_t>(s)]);
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(instrument->EditBuffer()[120], reversed[0]);

    // A chord on track 0, then the window moves to track 1: undo takes back
    // the chord, then the reverse, on track 0 only.
    Click(functions.Chords(), 1);
    // Choosing a chord clears the function list's selection.
    EXPECT_TRUE(functions.Functions().selectedItems().isEmpty());
    QTest::mouseClick(&functions.TrackButton(1), Qt::LeftButton);
    Sent();
    QTest::mouseClick(&functions.UndoButton(), Qt::LeftButton);
    EXPECT_EQ(Values(0), reversed);
    // Each undo sends the whole track 0 again, 16 NRPNs, even with the window on track 1.
    EXPECT_EQ(Sent().size(), 16u);
    EXPECT_TRUE(functions.UndoButton().isEnabled());
    QTest::mouseClick(&functions.UndoButton(), Qt::LeftButton);
    EXPECT_EQ(Values(0), Rising);
    EXPECT_EQ(Values(1), Rising);
    // Once both steps are undone the history is empty and the button is disabled.
    EXPECT_FALSE(functions.UndoButton().isEnabled());
    Sent();
    // Nothing left to undo: the arrows still work and enable it again.
    QTest::mouseClick(&functions.AdjustButton(true), Qt::LeftButton);
    // AdjustButton(true) adds 1 to every step of track 1, the window's present track, and sends
    // all 16.
    EXPECT_EQ(Values(1)[0], Rising[0] + 1);
    EXPECT_EQ(Sent().size(), 16u);
    EXPECT_TRUE(functions.UndoButton().isEnabled());
}

TEST_P(SeqTools, MoveRotatesTheRangeAsItIsNowAndClosingForgetsTheHistory) {
    SetTrack(1, Rising);
    SequencerFunctionsWindow& functions = OpenFunctions(1);
    functions.RangeSlider(0).setValue(2);
    functions.RangeSlider(1).setValue(5);
    functions.MoveSlider().setValue(1);
    Track moved = Rising;
    // Range 2-5 holds 14, 16, 18, 20; a move of 1 turns it left one place to 16, 18, 20, 14 and
    // sends those 4 steps.
    moved[2] = 16, moved[3] = 18, moved[4] = 20, moved[5] = 14;
    EXPECT_EQ(Values(1), moved);
    EXPECT_EQ(Sent().size(), 4u);
    // An edit made elsewhere is moved along, not undone.
    Panel().Seq_SetValue(16 + 3, 90, true);
    Sent();
    // Moving from 1 to 2 turns the range as it stands, 16, 90, 20, 14, one more place to 90, 20,
    // 14, 16.
    functions.MoveSlider().setValue(2);
    moved[2] = 90, moved[3] = 20, moved[4] = 14, moved[5] = 16;
    EXPECT_EQ(Values(1), moved);

    // After Copy, Done hides the window, clears the panel's selection and sets
    // SequencerFunctionsOpen to 0.
    Click(functions.Functions(), StepFunctions::Copy);
    QTest::mouseClick(&functions.DoneButton(), Qt::LeftButton);
    EXPECT_FALSE(functions.isVisible());
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(SharedState::SequencerFunctionsOpen, 0);
    Sent();
    // Reopened: the same range; undo has nothing, paste writes zeros.
    SequencerFunctionsWindow& again = OpenFunctions(1);
    // The range 2-5 comes back; undo then sends nothing and paste writes 0 to steps 2 and 5.
    EXPECT_EQ(Selected(), Steps(1, 2, 5));
    QTest::mouseClick(&again.UndoButton(), Qt::LeftButton);
    EXPECT_TRUE(Sent().empty());
    Click(again.Functions(), StepFunctions::Paste);
    EXPECT_EQ(Values(1)[2], 0);
    EXPECT_EQ(Values(1)[5], 0);
}

// Each grab of "Move <>" turns the range on from where the slider stands.
TEST_P(SeqTools, MoveGrabbedAgainWithTheMouseTurnsOnePlacePerNotch) {
    // Each drag turns the range by to - from places: 0 to 1 gives one turn, 3 to 3 sends nothing,
    // and 3 to 0 turns back to the start order.
    SetTrack(1, Rising);
    SequencerFunctionsWindow& functions = OpenFunctions(1);
    functions.RangeSlider(0).setValue(2);
    functions.RangeSlider(1).setValue(5);
    Sent();
    QSlider& move = functions.MoveSlider();
    // Returns steps 2-5 of track 1, with the panel checked against the edit buffer as it reads.
    const auto steps = [this] {
        const Track track = Values(1);
        return std::vector<int>(track.begin() + 2, track.begin() + 6);
    };
    const struct {
        int to;
        std::vector<int> steps;
    } grabs[] = {
        {1, {16, 18, 20, 14}},
        {2, {18, 20, 14, 16}},
        {3, {20, 14, 16, 18}},
        {3, {20, 14, 16, 18}},
        {0, {14, 16, 18, 20}},
    };
    for (const auto& grab : grabs) {
        const int from = move.value();
        Drag(move, grab.to);
        ASSERT_EQ(move.value(), grab.to);
        EXPECT_EQ(steps(), grab.steps) << "from " << from << " to " << grab.to;
        EXPECT_EQ(Sent().size(), grab.to == from ? 0u : 4u) << "the range, each step once";
    }
    EXPECT_EQ(Values(1)[1], Rising[1]);
    EXPECT_EQ(Values(1)[6], Rising[6]);
}

TEST_P(SeqTools, TemplatesOpenOnBankAAndKeepTheirListWhenClosed) {
    std::vector<std::uint8_t> program = SharedState::EditBuffer.Data();
    const std::string name = "Bass Line 9     ";
    // A 16-character name is written at index 184 of a copy of the program, which is stored in
    // Slot(0, 9) and shown on grid row 9.
    std::copy(name.begin(), name.end(), program.begin() + 184);
    SharedState::Slot(0, 9).SetData(program);
    // Command 700 opens the templates window.
    PanelCommands::SendCommandMessage(0, 700, 0, 0);
    SequencerTemplatesWindow* templates = SequencerTemplatesWindow::Find();
    ASSERT_NE(templates, nullptr);
    EXPECT_TRUE(templates->isVisible());
    EXPECT_EQ(templates->windowTitle(), "Sequencer Templates");
    QTableWidget& grid = templates->Grid();
    ASSERT_EQ(grid.rowCount(), 128);
    EXPECT_EQ(grid.item(0, 0)->text(), "001");
    EXPECT_EQ(grid.item(127, 0)->text(), "128");
    EXPECT_EQ(grid.item(9, 1)->text(), QString::fromStdString(name));
    EXPECT_EQ(grid.item(9, 2)->text(), "->");

    // "Clear" hides the rows, "Add" brings back one: the edit buffer's.
    menus.Choose("Clear");
    // The load menu's choice is queued before the click on Load.
    QTest::mouseClick(&templates->LoadButton(), Qt::LeftButton);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_FALSE(grid.isVisible());
    QTest::mouseClick(&templates->AddButton(), Qt::LeftButton);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(grid.isVisible());
    // The single row added is the template taken from the edit buffer.
    EXPECT_EQ(SequenceTemplates::Templates->front(), SequenceTemplates::TemplateOf(SharedState::EditBuffer));
    // A cancelled file dialog changes nothing; "From Bank B" loads bank B.
    menus.Choose("From File...");
    // The menu picks "From File...", but the dialog returns no path, so the list keeps its one
    // row.
    QTest::mouseClick(&templates->LoadButton(), Qt::LeftButton);
    EXPECT_EQ(grid.rowCount(), 1);
    menus.Choose("From Bank B");
    QTest::mouseClick(&templates->LoadButton(), Qt::LeftButton);
    // "From Bank B" refills all 128 rows; row 3 is taken from Slot(1, 3).
    EXPECT_EQ(grid.rowCount(), 128);
    EXPECT_EQ(SequenceTemplates::Templates->at(3), SequenceTemplates::TemplateOf(SharedState::Slot(1, 3)));

    // Only the height follows the window, in whole rows.
    templates->resize(240, 400);
    const int row = grid.rowHeight(0);
    // The grid keeps its place and width; its bottom stays less than one row above 390, and the
    // viewport's height is a whole number of rows.
    EXPECT_EQ(grid.geometry().topLeft(), QPoint(7, 27));
    EXPECT_EQ(grid.width(), 226);
    EXPECT_LE(grid.geometry().bottom() + 1, 390);
    EXPECT_GT(grid.geometry().bottom() + 1, 390 - row);
    EXPECT_EQ(grid.viewport()->height() % row, 0);
    templates->close();
    EXPECT_FALSE(templates->isVisible());
    // The command finds the same window again, with its 128 rows kept.
    PanelCommands::SendCommandMessage(0, 700, 0, 0);
    EXPECT_EQ(SequencerTemplatesWindow::Find(), templates);
    EXPECT_EQ(grid.rowCount(), 128);
    EXPECT_TRUE(Sent().empty());
}

TEST_P(SeqTools, SendingATemplateSendsItsSixtyFourStepsWithinEachTracksTop) {
    PanelCommands::SendCommandMessage(0, 700, 0, 0);
    SequencerTemplatesWindow& templates = *SequencerTemplatesWindow::Find();
    // An 82-byte record: a 16-byte name, step bytes at 16-79 all 127 except step 5 at 40, and the
    // bytes 80 and 81.
    SequenceTemplates::SeqTemplate record(82, 0);
    for (std::size_t i = 0; i < 16; ++i) record[i] = static_cast<std::uint8_t>("Rests everywhere"[i]);
    for (std::size_t i = 16; i < 80; ++i) record[i] = 127;
    record[16 + 5] = 40;
    record[80] = 11;
    record[81] = 12;
    // Row 0 holds the edit buffer's own template and row 1 the record; Refresh redraws the grid
    // from the list.
    SequenceTemplates::Templates = std::vector<SequenceTemplates::SeqTemplate>{SequenceTemplates::TemplateOf(SharedState::EditBuffer),
                                                                record};
    templates.Refresh();
    const std::vector<std::uint8_t> before = SharedState::EditBuffer.Data();
    QTableWidget& grid = templates.Grid();

    // The name column only selects.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, 1)).center());
    EXPECT_TRUE(Sent().empty());
    // A click in the arrow column of row 1 sends that template.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, 2)).center());
    Nrpns expected;
    // Track 0 keeps its 127s; tracks 1-3 top out at 126, so their 127s go out as 126. Step 5 goes
    // out as 40.
    for (int i = 0; i < 64; ++i) expected.emplace_back(120 + i, i == 5 ? 40 : i < 16 ? 127 : 126);
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(grid.currentRow(), 1);
    const std::vector<std::uint8_t> after = SharedState::EditBuffer.Data();
    // Only indices 120-183 change: the record's name and its bytes 80 and 81 never reach the edit
    // buffer.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= 120 && i < 184)
            EXPECT_EQ(after[i], expected[i - 120].second) << i;
        else
            EXPECT_EQ(after[i], before[i]) << i;
    }
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Values(t)[0], t == 0 ? 127 : 126);
    // Index 140 is track 1's step 4, received by the instrument as 126.
    EXPECT_EQ(instrument->EditBuffer()[140], 126);
}

TEST_P(SeqTools, StepEditorOpensOnTheTracksOwnValuesAndSendsNothing) {
    SetTrack(2, Rising);
    // Command 502 opens the step editor on track 2; Position(s) is checked as 127 minus the step's
    // value.
    PanelCommands::SendCommandMessage(0, 502, 0, 0);
    SequencerEditWindow* editor = SequencerEditWindow::Find();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "Sequencer Edit");
    EXPECT_EQ(editor->Track(), 2);
    EXPECT_EQ(editor->CurrentStep(), 0);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(editor->StepValue(s), Rising[static_cast<std::size_t>(s)]) << s;
        EXPECT_EQ(editor->Position(s), 127 - Rising[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_TRUE(Sent().empty());
    // The fourth Edit button has its own code.
    PanelCommands::SendCommandMessage(0, 504, 0, 0);
    // Command 504 moves the open editor to track 3.
    EXPECT_EQ(editor->Track(), 3);
    // Step 4 of track 3 is index 120 + 48 + 4.
    EXPECT_EQ(editor->StepValue(4), Byte(120 + 48 + 4));
    EXPECT_TRUE(Sent().empty());
}

TEST_P(SeqTools, StepEditorSendsEachValueOnceAndNeverAboveTheTracksTop) {
    for (int track = 0; track < 4; ++track) {
        PanelCommands::SendCommandMessage(0, track == 3 ? 504 : 500 + track, 0, 0);
        SequencerEditWindow& editor = *SequencerEditWindow::Find();
        // Track 0 tops out at 127 and the other tracks at 126, and the slider stops at the top.
        const int top = track == 0 ? 127 : 126;
        const int parameter = 120 + 16 * track + 5;
        // Moving slider 5 to its maximum makes step 5 current and sends one NRPN, parameter 120 +
        // 16 track + 5.
        editor.Slider(5).triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(editor.CurrentStep(), 5);
        EXPECT_EQ(editor.StepValue(5), top);
        EXPECT_EQ(editor.Slider(5).value(), top);
        EXPECT_EQ(Sent(), (Nrpns{{parameter, top}})) << track;
        editor.Slider(5).setValue(100);
        EXPECT_EQ(Sent(), (Nrpns{{parameter, 100}})) << track;
        EXPECT_EQ(Values(track)[5], 100);
        // Pressing the current step's button changes nothing.
        QTest::mouseClick(&editor.StepButton(5), Qt::LeftButton);
        // Clicking the current step 5 changes nothing; clicking 9 moves the current step and sends
        // nothing.
        QTest::mouseClick(&editor.StepButton(9), Qt::LeftButton);
        EXPECT_EQ(editor.CurrentStep(), 9);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_P(SeqTools, StepEditorKeysSetTheCurrentStepToTheirNote) {
    // Command 501 opens track 1, whose step 3 is parameter 139.
    PanelCommands::SendCommandMessage(0, 501, 0, 0);
    SequencerEditWindow& editor = *SequencerEditWindow::Find();
    QTest::mouseClick(&editor.StepButton(3), Qt::LeftButton);
    // A key sets the current step to twice its number: 24 gives 48 and 63 gives 126. Key 64 would
    // give 128, past the top, so the step stays, and Key_OFF sends nothing.
    emit editor.Piano().Key_ON(24);
    EXPECT_EQ(editor.StepValue(3), 48);
    EXPECT_EQ(editor.CurrentStep(), 3);
    emit editor.Piano().Key_ON(63);
    EXPECT_EQ(editor.StepValue(3), 126);
    emit editor.Piano().Key_ON(64);
    EXPECT_EQ(editor.StepValue(3), 126);
    emit editor.Piano().Key_OFF(20);
    EXPECT_EQ(Sent(), (Nrpns{{139, 48}, {139, 126}}));
    // The octave buttons stop at 0 and 5; at 5 only keys 0-3 set a value.
    QTest::mouseClick(&editor.OctaveButton(0), Qt::LeftButton);
    // One click down already stops at 0, and seven clicks up stop at 5.
    EXPECT_EQ(editor.Shift(), 0);
    for (int i = 0; i < 7; ++i) QTest::mouseClick(&editor.OctaveButton(1), Qt::LeftButton);
    EXPECT_EQ(editor.Shift(), 5);
    // At shift 5, key 1 is 1 + 5 x 12 = 61, so the step becomes 122; key 4 is 64 and twice that
    // passes the top.
    emit editor.Piano().Key_ON(1);
    EXPECT_EQ(editor.StepValue(3), 122);
    emit editor.Piano().Key_ON(4);
    EXPECT_EQ(editor.StepValue(3), 122);

    // Closed and opened again: a new window's shift and offset.
    editor.OffsetBox().setCurrentIndex(6);
    // Index 6 of the offset box gives a key offset of 2.
    EXPECT_EQ(editor.KeyOffset(), 2);
    QTest::mouseClick(&editor.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    Sent();
    PanelCommands::SendCommandMessage(0, 501, 0, 0);
    // The same window comes back with shift 0 and offset 0, shown as "NONE", while step 3 keeps
    // its 122.
    EXPECT_EQ(editor.Shift(), 0);
    EXPECT_EQ(editor.KeyOffset(), 0);
    EXPECT_EQ(editor.OffsetBox().currentText(), "NONE");
    EXPECT_EQ(editor.StepValue(3), 122);
    EXPECT_TRUE(Sent().empty());
}

TEST_P(SeqTools, TypedNoteKeysFillTheStepsInTurnMovedByTheKeyOffset) {
    PanelCommands::SendCommandMessage(0, 500, 0, 0);
    SequencerEditWindow& editor = *SequencerEditWindow::Find();
    // Step 14 becomes current, so the typed notes fill steps 14, 15 and then wrap to 0.
    QTest::mouseClick(&editor.StepButton(14), Qt::LeftButton);
    const auto type = [&editor](char key) { QTest::keyClick(&editor, key); };
    type('z');  // C of the typed keys' octave (36)
    // Twice 36 is 72; 'm' then sets step 15 to 94, twice 47.
    EXPECT_EQ(editor.StepValue(14), 72);
    type('m');
    EXPECT_EQ(editor.StepValue(15), 94);
    EXPECT_EQ(editor.CurrentStep(), 0);  // after the 16th the 1st
    editor.OffsetBox().setCurrentIndex(3);  // -1 Oct
    type('x');
    // 'x' is 38 in the typed keys' octave; one octave down gives 26, and the step 52.
    EXPECT_EQ(editor.StepValue(0), 52);
    editor.OffsetBox().setCurrentIndex(6);  // +2 Oct: 142 is out of range, the step still moves on
    // 'm' two octaves up is 71, and twice that is 142, so step 1 keeps its value and sends
    // nothing.
    const int stored = editor.StepValue(1);
    type('m');
    EXPECT_EQ(editor.StepValue(1), stored);
    EXPECT_EQ(editor.CurrentStep(), 2);
    // Other keys act as everywhere: p shifts the typed keys' octave.
    editor.OffsetBox().setCurrentIndex(4);
    // With the box at index 4, 'p' raises the typed keys an octave, so 'z' is 48 and step 2 gets
    // 96.
    type('p');
    type('z');
    EXPECT_EQ(editor.StepValue(2), 96);
    // Parameters 134, 135, 120 and 122 are steps 14, 15, 0 and 2 of track 0; step 1 sent nothing.
    EXPECT_EQ(Sent(), (Nrpns{{134, 72}, {135, 94}, {120, 52}, {122, 96}}));
    for (int held : PlayedNotes::notes) EXPECT_EQ(held, 0);  // nothing played

    // Each step button carries its step's note: teal when raised, white when current.
    const auto hasPixel = [](QWidget& button, auto test) {
        // grab renders the button to an image; the scan skips a border of 2 to 3 pixels, so only
        // the face is tested.
        const QImage image = button.grab().toImage();
        for (int y = 2; y < image.height() - 3; ++y)  // the face inside the edges
            for (int x = 2; x < image.width() - 3; ++x)
                if (test(image.pixelColor(x, y))) return true;
        return false;
    };
    const auto teal = [](const QColor& c) { return c.red() < 60 && c.green() > 170 && c.blue() > 140; };
    const auto white = [](const QColor& c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; };
    // Step 0 holds a note and is not current; step 3 is current, reached after 'z' filled step 2.
    EXPECT_TRUE(hasPixel(editor.StepButton(0), teal));
    EXPECT_FALSE(hasPixel(editor.StepButton(0), white));
    EXPECT_TRUE(hasPixel(editor.StepButton(3), white));
    EXPECT_FALSE(hasPixel(editor.StepButton(3), teal));
}

TEST_P(SeqTools, TransposeMovesTheWholeTrackOnlyWhileItStaysInRange) {
    struct Case {
        int low, high, amount;
        bool moves;
    };
    // Each case puts low at step 2 and high at step 7, with 50 elsewhere. moves says whether all
    // 16 steps shift by amount and are sent, or none are; the pairs mark the edges for ±1 and ±12.
    const Case cases[] = {
        {5, 124, 1, true},    {5, 125, 1, false},  {0, 40, -1, false}, {1, 40, -1, true},
        {12, 40, -12, false}, {13, 40, -12, true}, {5, 112, 12, true}, {5, 113, 12, false},
        {5, 126, 1, false},   {5, 127, -1, true},
    };
    PanelCommands::SendCommandMessage(0, 500, 0, 0);
    SequencerEditWindow& editor = *SequencerEditWindow::Find();
    for (const Case& c : cases) {
        Track values;
        values.fill(50);
        values[2] = c.low;
        values[7] = c.high;
        SetTrack(0, values);
        // After SetTrack, the command is sent again to the open editor before each click.
        PanelCommands::SendCommandMessage(0, 500, 0, 0);
        Sent();
        QTest::mouseClick(&editor.TransposeButton(c.amount), Qt::LeftButton);
        Track expected = values;
        if (c.moves)
            for (int& v : expected) v += c.amount;
        EXPECT_EQ(Values(0), expected) << c.low << " " << c.high << " " << c.amount;
        EXPECT_EQ(Sent().size(), c.moves ? 16u : 0u) << c.low << " " << c.high << " " << c.amount;
    }
}

// Dialogs that pick one path.
class PathDialogs final : public UserFiles::FileDialogProvider {
public:
    // Keeps one path and returns it from both ShowOpen and ShowSave whatever the title or type, so
    // no dialog appears.
    explicit PathDialogs(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> ShowOpen(const std::string&, const FileTypes::FileType&) override { return path_; }
    std::optional<std::string> ShowSave(const std::string&, const FileTypes::FileType&, const std::string&) override {
        return path_;
    }

private:
    std::string path_;
};

TEST_P(SeqTools, TemplatesGoToAFileAndComeBackFromIt) {
    const QString path = folder.filePath("mine.m_s");
    PathDialogs pick(path.toStdString());
    // Outlets::FileDialogs.Set installs the provider for the editor's file actions.
    Outlets::FileDialogs.Set(&pick);
    PanelCommands::SendCommandMessage(0, 700, 0, 0);
    SequencerTemplatesWindow& templates = *SequencerTemplatesWindow::Find();
    menus.Choose("Clear");
    QTest::mouseClick(&templates.LoadButton(), Qt::LeftButton);
    // Nothing to save: a notice and no file.
    QTest::mouseClick(&templates.SaveButton(), Qt::LeftButton);
    // With an empty list, saving records one notice and writes no file.
    EXPECT_EQ(messages.notices, (std::vector<std::string>{"Nothing to save."}));
    EXPECT_FALSE(QFile::exists(path));

    SetTrack(1, Rising);
    QTest::mouseClick(&templates.AddButton(), Qt::LeftButton);
    QTest::mouseClick(&templates.AddButton(), Qt::LeftButton);
    // The edit buffer is added twice after track 1 is set, and the list is kept to compare after
    // the round trip.
    const std::vector<SequenceTemplates::SeqTemplate> saved = *SequenceTemplates::Templates;
    QTest::mouseClick(&templates.SaveButton(), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The file holds the two 82-byte records and 26 other bytes, and it begins with the marker
    // text.
    EXPECT_EQ(bytes.size(), 2 * 82 + 26);
    EXPECT_TRUE(bytes.startsWith("Zuziv  Data >"));

    menus.Choose("Clear");
    QTest::mouseClick(&templates.LoadButton(), Qt::LeftButton);
    menus.Choose("From File...");
    QTest::mouseClick(&templates.LoadButton(), Qt::LeftButton);
    EXPECT_EQ(*SequenceTemplates::Templates, saved);
    EXPECT_EQ(templates.Grid().rowCount(), 2);
    EXPECT_TRUE(templates.Grid().isVisible());

    // A file without the data markers keeps the list as it is.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 200 bytes of 'x' carry none of the data markers.
    file.write(QByteArray(200, 'x'));
    file.close();
    menus.Choose("From File...");
    QTest::mouseClick(&templates.LoadButton(), Qt::LeftButton);
    EXPECT_EQ(*SequenceTemplates::Templates, saved);
    EXPECT_EQ(templates.Grid().rowCount(), 2);
    // None of the template actions in this test sent an NRPN.
    EXPECT_TRUE(Sent().empty());
}

// Every SeqTools test runs once on each model.
INSTANTIATE_TEST_SUITE_P(BothModels, SeqTools, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
