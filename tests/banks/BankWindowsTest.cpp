// The banks' windows in the whole editor: the program banks lists, their menu
// bar, the rename and write dialogs and the snapshots window, driven by the
// mouse and checked on the loopback wire and on the simulated instrument.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QComboBox>
#include <algorithm>

#include "banks/BankGrid.h"
#include "banks/ProgramBanksWindow.h"
#include "banks/RenameDialog.h"
#include "banks/Snapshots.h"
#include "banks/SnapshotsCommands.h"
#include "banks/SnapshotsWindow.h"
#include "banks/WriteProgramDialog.h"
#include "commands/ProgramListCommands.h"
#include "controls/PushButton.h"
#include "core/CurrentProgram.h"
#include "editor/SoundEditorPanel.h"
#include "shell/EditorFixture.h"

namespace {
using ToolWindows::Window;
using BankWindows = EditorTest;

// Drives the program banks window, its menu bar, the rename and write dialogs and the snapshots
// window with mouse clicks and menu triggers, once for each instrument model. Results are checked
// in the shared bank state, in the messages recorded from the instrument and in the simulated
// instrument's memory. Sends cross the loopback bus asynchronously, so instrument-side checks poll
// with qWaitFor. Counts wait for the expected number, pause, then require it exactly, so a late
// extra message fails. Settle and clearing the recorded lists before a step make those counts
// start from zero.
void Press(PushButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2)); }

// Scrolling first matters for rows beyond the viewport, whose cell rectangle would lie outside it
// so the click would miss; the click goes to the viewport, where item views take mouse events.
void ClickCell(BankGrid& list, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    list.scrollToItem(list.item(row, column));
    QTest::mouseClick(list.viewport(), button, {}, list.CellRect(row, column).center());
}

std::string Text(const QString& text) { return text.toLatin1().toStdString(); }

TEST_P(BankWindows, ARowClickSelectsThatProgramOnTheInstrumentAndARightClickOnlyOpensItsMenu) {
    window->show();
    Press(window->TBar(4));
    ProgramBanksWindow* banks = ProgramBanksWindow::Find();
    ASSERT_NE(banks, nullptr);
    ASSERT_TRUE(banks->isVisible());
    EXPECT_EQ(banks->PrgGrd(2).rowCount(), 128);
    EXPECT_EQ(banks->PrgGrd(1).Cell(9, 0), "B010");
    EXPECT_EQ(banks->PrgGrd(1).Cell(9, 1), SharedState::Banks[1][9].Name());
    // ListIndex -1 means no row is selected, so no bank starts with a selection.
    for (int bank = 0; bank < 3; ++bank) EXPECT_EQ(banks->PrgGrd(bank).ListIndex(), -1);
    Settle();
    // Emptied after Settle so only answers caused by the clicks below are counted.
    fromInstrument.clear();

    // Each click asks the instrument once for the program: the selection the
    // click makes in the list sends nothing more.
    const Bytes answer = instrument->ProgramDump(1, 9);
    // Counts exact copies of the bank 1, program 9 dump among the messages received from the
    // instrument.
    const auto answers = [&] { return std::count(fromInstrument.begin(), fromInstrument.end(), answer); };
    for (int column : {0, 1}) {
        ClickCell(banks->PrgGrd(1), 9, column);
        // Column 0 must bring one answer and column 1 a second; after the 200 ms pause the count
        // must still be exact, so a request from the list's own selection change would show as one
        // more.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers() >= column + 1; }, 5000)) << column;
        QTest::qWait(200);
        EXPECT_EQ(answers(), column + 1);
        EXPECT_EQ(banks->PrgGrd(1).ListIndex(), 9);
        EXPECT_EQ(CurrentProgram::Bank, 1);
        EXPECT_EQ(CurrentProgram::Number, 9);
    }
    EXPECT_EQ(SharedState::Banks[1][9].Data(), instrument->Program(1, 9));

    // The right button opens the row's menu and leaves the selection and the wire alone.
    menus.Dismiss();
    ClickCell(banks->PrgGrd(2), 3, 1, Qt::RightButton);
    ASSERT_EQ(menus.shown().size(), 1u);
    const MenuModel& menu = menus.shown().back().menu;
    ASSERT_GE(menu.size(), 3u);
    std::string name = SharedState::Banks[2][3].Name();
    // Stored names are padded with spaces, and the menu entry uses the name without its trailing
    // ones.
    name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(menu[0].text, "Copy " + name);
    EXPECT_EQ(banks->PrgGrd(2).ListIndex(), -1);
    EXPECT_EQ(banks->PrgGrd(1).ListIndex(), 9);
    // Gives any late request time to arrive before it is counted.
    QTest::qWait(200);
    // No program was asked for.
    EXPECT_EQ(std::count_if(fromInstrument.begin(), fromInstrument.end(),
                            [](const Bytes& m) { return m.size() > 3 && m[3] == 0x02; }),
              2);

    // The category cell chooses a category and writes the slot to the instrument.
    menus.Choose("7 Sync");
    // Column 2 is the category cell; its menu takes the "7 Sync" entry chosen above, so the slot
    // gets category 7 and the cell shows only "Sync".
    ClickCell(banks->PrgGrd(0), 5, 2);
    EXPECT_EQ(SharedState::Banks[0][5].Cat(), 7);
    EXPECT_EQ(banks->PrgGrd(0).Cell(5, 2), "Sync");
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Program(0, 5) == SharedState::Banks[0][5].Data(); }, 5000));
}

TEST_P(BankWindows, CloseKeepsItsShortcutAndTheWindowIsFilledAfreshWhenShownAgain) {
    window->show();
    Press(window->TBar(4));
    ProgramBanksWindow* banks = ProgramBanksWindow::Find();
    ASSERT_NE(banks, nullptr);
    EXPECT_EQ(banks->MenuItem("FileClose")->shortcut(), QKeySequence("Ctrl+W"));
    EXPECT_EQ(banks->MenuItem("ProgramWriteProgram")->shortcut(), QKeySequence("Ctrl+Shift+W"));
    // The checked model entry must match the model this instance runs with.
    EXPECT_TRUE(banks->MenuItem(GetParam() == InstrumentModel::ModelDesktop ? "ModelZuzivDesktop" : "ModelZuzivKeyboard")
                    ->isChecked());

    banks->MenuItem("FileClose")->trigger();
    EXPECT_FALSE(banks->isVisible());
    EXPECT_EQ(SharedState::ProgramBanksOpen, 0);
    // Renamed while the window is closed, so seeing the new name after reopening proves the list
    // is refilled on show; the cell reads it padded to 16 characters.
    SharedState::Banks[2][100].SetName("Changed Closed");
    Press(window->TBar(4));
    EXPECT_EQ(SharedState::ProgramBanksOpen, 1);
    EXPECT_EQ(banks->PrgGrd(2).Cell(100, 1), "Changed Closed  ");

    // The Program menu's Write Program opens the write dialog on the current program.
    banks->MenuItem("ProgramWriteProgram")->trigger();
    WriteProgramDialog* write = WriteProgramDialog::Find();
    ASSERT_NE(write, nullptr);
    EXPECT_TRUE(write->isVisible());
    write->close();
}

TEST_P(BankWindows, TheProgramNameOnThePanelRenamesTheEditBufferAndSendsIt) {
    window->show();
    Settle();
    QTest::mouseClick(window->EA().CurSndT, Qt::LeftButton);
    RenameDialog* rename = RenameDialog::Find();
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->isVisible());
    EXPECT_EQ(rename->windowTitle(), "Rename ");
    EXPECT_TRUE(rename->Categ().isVisibleTo(rename));
    // The name is 24 characters with one non-ASCII é; that one character becomes one '?', and the
    // cut keeps the first 16, "Brand-new ? name".
    rename->EText().setText(QString::fromUtf8("Brand-new \xC3\xA9 name is long"));
    menus.Choose("7 Sync");
    // The category button pops a menu that takes the entry chosen just before, and its text then
    // shows "Sync".
    QTest::mouseClick(&rename->Categ(), Qt::LeftButton);
    EXPECT_EQ(Text(rename->Categ().text()), "Sync");
    QTest::mouseClick(&rename->PushButton2(), Qt::LeftButton);
    EXPECT_FALSE(rename->isVisible());
    // Typed characters outside printable ASCII become '?' before the cut.
    EXPECT_EQ(SharedState::EditBuffer.Name(), "Brand-new ? name");
    EXPECT_EQ(SharedState::EditBuffer.Cat(), 7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == SharedState::EditBuffer.Data(); }, 5000));
}

TEST_P(BankWindows, TheWriteDialogWritesTheEditBufferIntoTheChosenSlot) {
    window->show();
    // Row 6 of bank 0 is the current program, and the dialog's list opens with row 6 selected;
    // index 2 of the bank combo switches the list to bank C, as its first cell "C001" shows,
    // without moving the selection.
    CurrentProgram::Bank = 0;
    CurrentProgram::Number = 6;
    Press(window->TBar(3));
    WriteProgramDialog* write = WriteProgramDialog::Find();
    ASSERT_NE(write, nullptr);
    ASSERT_TRUE(write->isVisible());
    write->Combo2().setCurrentIndex(2);
    EXPECT_EQ(write->BankCombo().Cell(0, 0), "C001");
    EXPECT_EQ(write->BankCombo().ListIndex(), 6);
    ClickCell(write->BankCombo(), 11, 1);
    EXPECT_EQ(write->BankCombo().ListIndex(), 11);
    write->sper().setText("Written");
    QTest::mouseClick(&write->oks(), Qt::LeftButton);
    EXPECT_FALSE(write->isVisible());
    // "Written" is 7 characters, padded with 9 spaces to the stored 16.
    EXPECT_EQ(SharedState::Banks[2][11].Name(), "Written         ");
    EXPECT_EQ(SharedState::EditBuffer.Name(), "Written         ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Program(2, 11) == SharedState::EditBuffer.Data(); }, 5000));
}

TEST_P(BankWindows, ASnapshotIsAuditionedFromItsSendCellAndTheStatusClearsAfterASecond) {
    window->show();
    Settle();
    SharedState::EditBuffer.SetName("Snapped");
    Press(window->TBar(2));
    // Toolbar button 2 takes one snapshot of the edit buffer, named "Snapped".
    ASSERT_EQ(Snapshots::SnapPrgCount(), 1);
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenSnapshots, 0, 0);
    SnapshotsWindow* snaps = SnapshotsWindow::Find();
    ASSERT_NE(snaps, nullptr);
    ASSERT_TRUE(snaps->isVisible());
    ASSERT_EQ(snaps->SnGrid().rowCount(), 1);
    EXPECT_EQ(snaps->SnGrid().Cell(0, 0), "1");
    EXPECT_EQ(snaps->SnGrid().Cell(0, 1), "Snapped         ");

    // Changing the edit buffer after the snapshot means the instrument reaching the snapshot's
    // data proves the send came from the snapshot, not from the current buffer.
    SharedState::EditBuffer.SetName("Edited Further");
    Settle();
    echoed.clear();
    ClickCell(snaps->SnGrid(), 0, SnapshotsCommands::SendColumn);
    EXPECT_EQ(Text(snaps->Stat().text()), "Sent: Snapped         ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == Snapshots::SnapPrg[0].Data(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return snaps->Stat().text().isEmpty(); }, 5000));
    const auto silences = [&] {
        return std::count_if(echoed.begin(), echoed.end(), [](const Bytes& message) {
            // Three-byte control change messages on any channel with controller 123 (All Notes
            // Off) and value 0.
            return message.size() == 3 && (message[0] & 0xF0) == 0xB0 && message[1] == 123 && message[2] == 0;
        });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return silences() >= 16; }, 5000));
    QTest::qWait(100);
    // After the 100 ms pause the count must be exactly 16, one per MIDI channel, so a repeated
    // burst fails.
    EXPECT_EQ(silences(), 16);
}

INSTANTIATE_TEST_SUITE_P(BothModels, BankWindows, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
