// The "Phantom Program Banks" window in the editor as the composition point
// builds it, against the simulated instrument on the loopback bus.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "core/Categories.h"
#include "files/BankFile.h"
#include "midi/BankTransmitWindow.h"
#include "phantom/OfflineBanksWindow.h"
#include "shell/EditorFixture.h"

namespace {
using OfflineBanks::Banks;

// The program starts from INITIALIZE, so only the name and category differ from the initial
// program.
Zuziv_program Named(const std::string& name, int category = 0) {
    Zuziv_program program;
    program.INITIALIZE();
    program.SetName(name);
    program.SetCat(category);
    return program;
}

// Each test opens the real window against the simulated instrument and runs once per model, with
// the data folder inside the fixture's temporary folder.
class OfflineBanksView : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The trailing slash lets file names be appended directly.
        dataFolder = folder.path().toStdString() + "/";
        // SentSysex rebuilds outgoing messages from the echoed packets.
        MidiMessages::VirtualSysex = true;  // System Exclusive is copied to the virtual source
    }

    // The window as 508 opens it; the path list is read at this first opening.
    OfflineBanksWindow& Open() {
        // The window is opened through the same command as the program list. Later openings return
        // the same instance, as the first test checks.
        ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenOfflineBanks, 0, 0);
        OfflineBanksWindow* window = OfflineBanksWindow::Existing();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    // A bank file whose slot k is named prefix + k.
    std::string WriteBank(const std::string& file, const std::string& prefix) {
        std::vector<Zuziv_program> programs;
        // Slot k is named prefix + k, so a test can tell which file a row came from by any slot's
        // name.
        for (int slot = 0; slot < 128; ++slot) programs.push_back(Named(prefix + std::to_string(slot)));
        const Bytes bytes = FileFormats::Format_Bank_File(programs, 0);
        const std::string path = dataFolder + file;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void WritePathList(const std::vector<std::string>& paths) {
        // One path per line goes into the list file in the data folder, which the first Open
        // reads.
        std::ofstream list(dataFolder + "ruzevadi.ini");
        for (const std::string& path : paths) list << path << "\n";
    }
    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    static QPoint CellCentre(QTreeWidget& list, int row, int column) {
        // The centre is in viewport coordinates and is only meaningful for a row that is on
        // screen.
        return list.visualRect(list.model()->index(row, column)).center();
    }
    static void ClickCell(QTreeWidget& list, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        // The row is scrolled into view first, so the click lands on it even for rows far down the
        // grid.
        list.scrollToItem(list.topLevelItem(row));
        QTest::mouseClick(list.viewport(), button, {}, CellCentre(list, row, column));
    }
    static std::string Cell(QTreeWidget& list, int row, int column) {
        return list.topLevelItem(row)->text(column).toStdString();
    }

    // Whole System Exclusive messages the editor sent, joined from the pieces on its virtual source.
    std::vector<Bytes> SentSysex() const {
        // A packet starting with 0xF0 opens a new message. Later packets are appended until one
        // ends with 0xF7, and packets outside a message, such as notes, are skipped. For example,
        // [F0 ..] then [.. F7] join into one message.
        std::vector<Bytes> messages;
        bool inside = false;
        for (const Bytes& packet : echoed) {
            if (packet.empty()) continue;
            if (packet.front() == 0xF0) {
                messages.emplace_back();
                inside = true;
            }
            // A packet that comes before any 0xF0 is ignored, so the vector is never appended to
            // while empty.
            if (!inside) continue;
            messages.back().insert(messages.back().end(), packet.begin(), packet.end());
            if (packet.back() == 0xF7) inside = false;
        }
        return messages;
    }
    // All Notes Off packets the editor sent.
    std::size_t AllNotesOff() const {
        std::size_t count = 0;
        for (const Bytes& packet : echoed)
            if (packet.size() == 3 && (packet[0] & 0xF0) == 0xB0 && packet[1] == 123 && packet[2] == 0) ++count;
        return count;
    }

    std::string dataFolder;
};

TEST_P(OfflineBanksView, OpensOnceWithItsRowsAndHidesOnClose) {
    OfflineBanksWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Phantom Program Banks");
    // The path list has 100 rows and the grid has 128. The first bank row is selected at opening,
    // and no question is asked.
    ASSERT_EQ(window.pathList->topLevelItemCount(), 100);
    ASSERT_EQ(window.LPrGrid->topLevelItemCount(), 128);
    EXPECT_EQ(Cell(*window.pathList, 0, 0), "1.");
    EXPECT_EQ(Cell(*window.pathList, 99, 0), "100.");
    EXPECT_EQ(Cell(*window.LPrGrid, 0, 0), "S001");
    EXPECT_EQ(Cell(*window.LPrGrid, 127, 0), "S128");
    ASSERT_EQ(window.pathList->selectedItems().size(), 1);
    EXPECT_EQ(window.pathList->indexOfTopLevelItem(window.pathList->selectedItems()[0]), 0);
    EXPECT_TRUE(messages.questions.empty());

    // A heading click sorts nothing.
    QTest::mouseClick(window.LPrGrid->header()->viewport(), Qt::LeftButton, {},
                      QPoint(window.LPrGrid->header()->sectionPosition(1) + 20, 5));
    EXPECT_EQ(Cell(*window.LPrGrid, 0, 0), "S001");

    // Widening keeps 8 pixels on each side of both lists.
    window.resize(700, 500);
    EXPECT_EQ(window.pathList->geometry().left(), 8);
    EXPECT_EQ(window.pathList->width(), window.centralWidget()->width() - 16);
    EXPECT_EQ(window.LPrGrid->width(), window.pathList->width());
    // The grid ends within 16 pixels of the bottom, showing whole rows of 18.
    const int gridBottom = window.LPrGrid->geometry().bottom() + 1;
    EXPECT_LE(gridBottom, window.centralWidget()->height() - 16);
    EXPECT_GT(gridBottom, window.centralWidget()->height() - 16 - 18);
    EXPECT_EQ(window.LPrGrid->viewport()->height() % 18, 0);

    // Typed keys play the computer-keyboard piano, also from the lists.
    ClickCell(*window.LPrGrid, 4, 0);
    // Z plays a note, seen as a three-byte note-on (0x9n) packet.
    QTest::keyClick(window.LPrGrid, Qt::Key_Z, {}, -1);
    Settle();
    EXPECT_TRUE(std::any_of(echoed.begin(), echoed.end(), [](const Bytes& p) { return p.size() == 3 && (p[0] & 0xF0) == 0x90; }));
    EXPECT_EQ(OfflineBanks::ChosenSlot, 4);
    // Closing only hides the window. Opening it again returns the same window with the chosen slot
    // still 4.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(OfflineBanks::ChosenSlot, 4);
}

// The bank list's selection asks about a changed bank; each answer, then a
// Yes whose file cannot be written.
TEST_P(OfflineBanksView, LeavingAChangedBankAsksToSaveIt) {
    const std::string first = WriteBank("first.m_b", "First ");
    const std::string second = WriteBank("second.m_b", "Second ");
    WritePathList({first, second});
    OfflineBanksWindow& window = Open();
    ASSERT_EQ(Cell(*window.pathList, 0, 2), first);
    ASSERT_EQ(Cell(*window.LPrGrid, 3, 1), Named("First 3").Name());
    const Bytes firstBytes = ReadFile(first);
    SharedState::EditBuffer = Named("Edit buffer");
    // The question pads "first" to 16 characters, so 11 spaces follow it.
    const std::string question = "Save changes in the bank first" + std::string(11, ' ');

    struct Case {
        int answer;
        bool unwritable;
        int shownAfter;
        std::vector<std::string> notices;
        bool written;
    };
    // The cases are: 0 cancels and stays on bank 0, 2 moves to bank 1 without saving, 1 saves and
    // moves, and 1 with the file replaced by a folder moves but reports the failure.
    const Case cases[] = {
        {0, false, 0, {}, false},
        {2, false, 1, {}, false},
        {1, false, 1, {"Changes saved"}, true},
        {1, true, 1, {" Bad file path - changes NOT saved!\nThe file could not be saved: " + first + " (it is a folder)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case restores the original file. The earlier cases may have overwritten it, and the
        // last one replaces it with a folder.
        std::ofstream(first, std::ios::binary).write(reinterpret_cast<const char*>(firstBytes.data()),
                                                     static_cast<std::streamsize>(firstBytes.size()));
        // Back on the first bank as freshly opened, its slot 3 given the edit buffer.
        OfflineBanks::LastTakenBank = -1;
        window.pathList->clearSelection();
        ClickCell(*window.pathList, 0, 1);
        ClickCell(*window.LPrGrid, 3, 0);
        // The Add button puts the edit buffer into slot 3, which marks the bank changed.
        QTest::mouseClick(window.AddBT, Qt::LeftButton);
        ASSERT_EQ(Cell(*window.LPrGrid, 3, 1), Named("Edit buffer").Name());
        if (c.unwritable) {
            std::filesystem::remove(first);
            // A folder now stands at the file's path, so the save fails with "it is a folder".
            std::filesystem::create_directory(first);
        }
        messages.questions.clear();
        messages.notices.clear();
        // The queued answer goes to the one question that clicking row 1 raises.
        messages.answers = {c.answer};

        ClickCell(*window.pathList, 1, 1);
        EXPECT_EQ(messages.questions, std::vector<std::string>{question});
        EXPECT_EQ(messages.notices, c.notices);
        EXPECT_EQ(OfflineBanks::ShownBank, c.shownAfter);
        // The list's current row follows the shown bank, so a cancel leaves it on row 0.
        EXPECT_EQ(window.pathList->indexOfTopLevelItem(window.pathList->currentItem()), c.shownAfter);
        EXPECT_EQ(Cell(*window.LPrGrid, 3, 1), c.shownAfter == 0 ? Named("Edit buffer").Name() : Named("Second 3").Name());
        if (c.unwritable) {
            // The changes stay marked until a write succeeds.
            EXPECT_TRUE(OfflineBanks::ChangedBanks[0]);
            // The folder is removed, so the next case can write the file again. The byte
            // comparison is skipped here.
            std::filesystem::remove(first);
            continue;
        }
        const Bytes now = ReadFile(first);
        // The file's bytes differ only when the answer saved them.
        EXPECT_EQ(now != firstBytes, c.written);
        if (c.written) {
            const auto blocks = FileFormats::Split_Bank_File(now);
            ASSERT_TRUE(blocks);
            // Block 3 of the saved file holds exactly the edit buffer's data.
            EXPECT_EQ((*blocks)[3], Named("Edit buffer").GetData());
            EXPECT_FALSE(OfflineBanks::ChangedBanks[0]);
        }
    }
}

TEST_P(OfflineBanksView, DumpingBankBSendsOneDumpPerFilledSlotWithBankByte01) {
    OfflineBanksWindow& window = Open();
    const std::vector<Bytes> before = [&] {
        std::vector<Bytes> programs;
        // The instrument's bank 1 is snapshotted, to show later that the empty offline slots leave
        // it alone.
        for (int slot = 0; slot < 128; ++slot) programs.push_back(instrument->Program(1, slot));
        return programs;
    }();
    // Only slots 0..99 of offline bank 0 are filled.
    for (int slot = 0; slot < 100; ++slot) Banks[0][static_cast<std::size_t>(slot)] = Named("Offline " + std::to_string(slot));

    window.MenuItem("MIDIDumpBanktoBankB")->trigger();
    auto* transmit = dynamic_cast<BankTransmitWindow*>(application->Windows().Find(ToolWindows::Window::BankTransmit));
    ASSERT_NE(transmit, nullptr);
    ASSERT_TRUE(transmit->isVisible());
    // The menu item opens the transmit window with TransferBanks set to 2.
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
    // The transfer can take a while, so the test waits up to 30 seconds for the finished status.
    ASSERT_TRUE(QTest::qWaitFor([&] { return transmit->Stat->text() == "Program Bank B Sent!"; }, 30000));
    Settle();

    std::vector<Bytes> dumps;
    for (const Bytes& message : SentSysex())
        if (message.size() == 300 && message[3] == 0x02) dumps.push_back(message);
    ASSERT_EQ(dumps.size(), 100u);
    for (int slot = 0; slot < 100; ++slot) {
        const Bytes& dump = dumps[static_cast<std::size_t>(slot)];
        // Each dump carries 0x01 at index 4 and its slot at index 5, and the instrument stores it
        // in bank 1 at that slot.
        EXPECT_EQ(dump[4], 0x01);
        EXPECT_EQ(dump[5], slot);
        EXPECT_EQ(instrument->Program(1, slot), Named("Offline " + std::to_string(slot)).GetData()) << slot;
    }
    // The empty slots leave the instrument's own programs.
    for (int slot = 100; slot < 128; ++slot) EXPECT_EQ(instrument->Program(1, slot), before[static_cast<std::size_t>(slot)]);
    transmit->close();
}

TEST_P(OfflineBanksView, ADoubleClickRenamesAFilledSlotInPlace) {
    OfflineBanksWindow& window = Open();
    Banks[0][5] = Named("Old name");
    // PhanList redraws row 5 after the direct change to Banks, so the grid shows the program.
    ProgramCommands::PhanList(0, 5);

    // An empty row opens no editor.
    QTest::mouseDClick(window.LPrGrid->viewport(), Qt::LeftButton, {}, CellCentre(*window.LPrGrid, 6, 0));
    EXPECT_EQ(window.LPrGrid->Editing(), false);
    EXPECT_FALSE(window.LPrGrid->topLevelItem(6)->flags() & Qt::ItemIsEditable);

    // A double click in any column of a filled row edits its Program cell.
    ClickCell(*window.LPrGrid, 5, 0);
    // Clicking and then double-clicking column 0 still edits the program cell. The window records
    // the row in lastRow.
    QTest::mouseDClick(window.LPrGrid->viewport(), Qt::LeftButton, {}, CellCentre(*window.LPrGrid, 5, 0));
    ASSERT_EQ(window.LPrGrid->Editing(), true);
    EXPECT_EQ(window.lastRow, 5);
    auto* editor = qobject_cast<QLineEdit*>(window.LPrGrid->focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Bright Pad");
    // Every change of the text is the program's name at once.
    EXPECT_EQ(Banks[0][5].Name(), "Bright Pad      ");
    EXPECT_TRUE(OfflineBanks::ChangedBanks[0]);
    // Return ends the edit without triggering Edit, which would hide the window as in the Edit
    // test. The row stops being editable afterwards.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.LPrGrid->Editing(); }, 1000));
    // The Return that ends the rename presses no "Edit".
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.LPrGrid->topLevelItem(5)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Cell(*window.LPrGrid, 5, 1), "Bright Pad");
}

TEST_P(OfflineBanksView, GridClicksSendPickACategoryAndChooseTheSlot) {
    OfflineBanksWindow& window = Open();
    Banks[0][2] = Named("Audition me");
    ProgramCommands::PhanList(0, 2);
    const std::size_t silenceBefore = AllNotesOff();

    // Send on an empty slot: only the current slot moves.
    ClickCell(*window.LPrGrid, 9, 3);
    EXPECT_EQ(OfflineBanks::ChosenSlot, 9);
    EXPECT_EQ(window.Stat->text(), "-");
    Settle();
    EXPECT_EQ(AllNotesOff(), silenceBefore);

    // On a filled slot the program reaches the instrument's edit buffer and 16 All Notes Off
    // packets follow. The status then clears, and the bank is not marked changed.
    ClickCell(*window.LPrGrid, 2, 3);
    EXPECT_EQ(OfflineBanks::ChosenSlot, 2);
    EXPECT_EQ(window.Stat->text().toStdString(), "Sent: " + Named("Audition me").Name());
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == Named("Audition me").GetData(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return AllNotesOff() == silenceBefore + 16; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Stat->text().isEmpty(); }, 2000));
    EXPECT_FALSE(OfflineBanks::ChangedBanks[0]);

    // A category from the menu; a dismissed menu changes nothing.
    menus.Dismiss();
    ClickCell(*window.LPrGrid, 2, 2);
    EXPECT_FALSE(OfflineBanks::ChangedBanks[0]);
    const std::string category = ProgramLibrary::CatLabel[5];
    menus.Choose(category);
    ClickCell(*window.LPrGrid, 2, 2);
    EXPECT_EQ(Banks[0][2].Cat(), 5);
    EXPECT_EQ(Cell(*window.LPrGrid, 2, 2), category);
    EXPECT_TRUE(OfflineBanks::ChangedBanks[0]);
}

TEST_P(OfflineBanksView, TheContextualMenuNamesTheClickedSlotAndRunsItsCommand) {
    OfflineBanksWindow& window = Open();
    Banks[0][5] = Named("Fifth");
    Banks[0][7] = Named("Seventh");
    for (int slot : {5, 7}) ProgramCommands::PhanList(0, slot);
    SharedState::Clipboard = {Named("One"), Named("Two"), Named("Three")};

    ClickCell(*window.LPrGrid, 7, 1);
    // Menu labels put the 1-based slot in three digits before the name, so slot 5 becomes "006".
    const std::string label = "006 " + Named("Fifth").Name();
    // The menu choice is set up before the right click. The menu then runs Initialize on slot 5 as
    // soon as it is shown.
    menus.Choose("Initialize " + label);
    ClickCell(*window.LPrGrid, 5, 1, Qt::RightButton);
    ASSERT_FALSE(menus.shown().empty());
    std::vector<std::string> texts;
    for (const MenuItem& item : menus.shown().back().menu) texts.push_back(item.text);
    // Paste names the clipboard's first and last programs. A "-" separator comes before
    // Initialize.
    EXPECT_EQ(texts, (std::vector<std::string>{"Copy " + label,
                                               "Paste " + Named("One").Name() + "..." + Named("Three").Name(),
                                               "Rename " + label, "-", "Initialize " + label}));
    // A right click chooses the clicked slot but leaves the selection on row 7.
    EXPECT_EQ(OfflineBanks::ChosenSlot, 5);
    // The selection stays on the row clicked before.
    ASSERT_EQ(window.SelectedSlots(), std::vector<int>{7});
    Zuziv_program initial;
    initial.INITIALIZE();
    EXPECT_EQ(Banks[0][5].GetData(), initial.GetData());
    EXPECT_EQ(Cell(*window.LPrGrid, 5, 1), initial.Name());

    // An empty slot's menu.
    ClickCell(*window.LPrGrid, 40, 1, Qt::RightButton);
    EXPECT_EQ(menus.shown().back().menu.front().text, "Copy");
    EXPECT_EQ(menus.shown().back().menu.back().text, "Initialize 041 ");
}

TEST_P(OfflineBanksView, MenuCommandsActOnTheSelectedRowsAndTheCurrentSlot) {
    OfflineBanksWindow& window = Open();
    for (int slot : {3, 7, 10}) {
        Banks[0][static_cast<std::size_t>(slot)] = Named("Slot " + std::to_string(slot));
        ProgramCommands::PhanList(0, slot);
    }
    ClickCell(*window.LPrGrid, 3, 0);
    // Control-clicks add rows 10 and 7 to the selection that row 3 started.
    QTest::mouseClick(window.LPrGrid->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*window.LPrGrid, 10, 0));
    QTest::mouseClick(window.LPrGrid->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*window.LPrGrid, 7, 0));
    window.MenuItem("EditCopyX")->trigger();
    // The copy holds the three selected slots in slot order, so the last one is slot 10.
    ASSERT_EQ(SharedState::Clipboard.size(), 3u);
    EXPECT_EQ(SharedState::Clipboard[2].Name(), Named("Slot 10").Name());

    // The paste starts at the current slot 20 and fills rows 20..22.
    ClickCell(*window.LPrGrid, 20, 0);
    window.MenuItem("EditPaste")->trigger();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(*window.LPrGrid, 20 + i, 1), SharedState::Clipboard[static_cast<std::size_t>(i)].Name());

    // Rename opens the rename dialog; Remove Bank empties the bank.
    QMenu* edit = window.menuBar()->findChild<QMenu*>("&Edit");
    ASSERT_NE(edit, nullptr);
    // aboutToShow is emitted so the Edit menu updates its items before Rename is checked for
    // enabled.
    emit edit->aboutToShow();
    ASSERT_TRUE(window.MenuItem("EditRename")->isEnabled());
    window.MenuItem("EditRename")->trigger();
    ASSERT_NE(application->Windows().Find(ToolWindows::Window::Rename), nullptr);
    EXPECT_TRUE(application->Windows().Find(ToolWindows::Window::Rename)->isVisible());
    // Remove Bank empties the whole shown bank, including the pasted rows and slot 3.
    window.MenuItem("EditClearBank")->trigger();
    EXPECT_EQ(Cell(*window.LPrGrid, 20, 1), "");
    EXPECT_EQ(OfflineBanks::Program(0, 3), nullptr);
    window.MenuItem("FileClose")->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_P(OfflineBanksView, EditSendsTheSlotAndShowsTheEditor) {
    OfflineBanksWindow& phantom = Open();
    // Slot 0 is still empty, so Edit does nothing and the window stays open.
    QTest::mouseClick(phantom.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(phantom.isVisible());  // an empty slot does nothing

    // Return from the grid presses "Edit".
    Banks[0][0] = Named("To the editor");
    // With slot 0 filled, Return hides this window, shows the editor window and sends the program
    // to the instrument.
    QTest::keyClick(phantom.LPrGrid, Qt::Key_Return);
    EXPECT_FALSE(phantom.isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == Named("To the editor").GetData(); }, 2000));
}

TEST_P(OfflineBanksView, ThePathListIsWrittenAtTheEndOfARunThatOpenedTheWindow) {
    const std::string bank = WriteBank("kept.m_b", "Kept ");
    // The empty first line leaves row 0 blank, so the bank lands in row 1.
    WritePathList({"", bank});
    OfflineBanksWindow& window = Open();
    EXPECT_EQ(Cell(*window.pathList, 1, 2), bank);
    EXPECT_EQ(Cell(*window.pathList, 1, 1), "kept            ");
    // Closing the application writes the list back without the blank line.
    application->Close();
    std::ifstream list(dataFolder + "ruzevadi.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(list), {}), bank + "\n");
}

// Every test runs once for the desktop model and once for the keyboard model.
INSTANTIATE_TEST_SUITE_P(BothModels, OfflineBanksView, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
