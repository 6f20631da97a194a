// The bank manager window in the whole editor, against the simulated
// instrument on the loopback bus: what its lists send, library files loaded
// from its menu, drags between its lists and labels with the project's drag
// type, its menu bar, and its category labels.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <fstream>
#include <map>
#include <set>

#include "commands/ProgramListCommands.h"
#include "core/BankQueue.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "keyboards/NoteVelocity.h"
#include "library/BankManagerWindow.h"
#include "library/ManagerControls.h"
#include "library/ManagerDrops.h"
#include "library/ProgramListBox.h"
#include "midi/BankReceiveWindow.h"
#include "midi/BankTransmitWindow.h"
#include "midi/MidiMessages.h"
#include "midi/PortSetup.h"
#include "shell/EditorFixture.h"
#include "support/PictureChecks.h"

namespace {
// Runs the whole editor against the simulated instrument. Every MIDI packet the editor sends is
// captured in toInstrument_. The helpers below rebuild whole messages from those packets and drive
// the lists with real mouse events.
class ManagerWindow : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The editor's output goes through a probe of the same name (the last
        // row of a name is the one taken) and on to the instrument.
        probe_ = bus.AddDestination({"Zuziv", "MIDI In", ""}, [this](const Bytes& packet) {
            // Recorded before forwarding, so a packet is kept even when no instrument is attached.
            toInstrument_.push_back(packet);
            if (instrument) instrument->Receive(packet);
        });
        PortSetup::ListPorts();
        // Picks the last listed output, the one the probe just added. The assertion below confirms
        // the connection resolves to the probe's name.
        MidiMessages::MIDI_OUT_NUMBER = static_cast<int>(MidiMessages::MIDIPORT_OUT_NAME.size()) - 1;
        PortSetup::ConnectOutput();
        ASSERT_EQ(MidiMessages::MIDI_OUT_STRING, "Zuziv:MIDI In");
        Outlets::FileDialogs.Set(&files);
        Settle();
    }
    void TearDown() override {
        EditorTest::TearDown();
        // The probe leaves the bus only after the editor's own teardown has run.
        bus.Remove(probe_);
    }

    // The bank manager as OpenFeatureWindow(501) brings it up, active, with
    // nothing sent so far.
    BankManagerWindow& Open() {
        // Opens the window through the same entry point the editor uses. It waits for the window
        // to become active and settle, then clears the packets, so later checks see only what the
        // test itself causes.
        ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenBankManager, 0, 0);
        BankManagerWindow* shown = BankManagerWindow::Find();
        EXPECT_NE(shown, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        Settle();
        toInstrument_.clear();
        return *shown;
    }

    // The whole messages in what reached the instrument so far, System
    // Exclusive pieces joined; a message still coming is left out, and
    // `used` tells how many packets the whole ones took.
    std::vector<Bytes> Joined(std::size_t* used = nullptr) const {
        std::vector<Bytes> messages;
        bool inSysex = false;
        std::size_t whole = 0;
        // Packets continue a System Exclusive message until one ends with 0xF7. For example, [F0
        // ..], [.. F7], [C0 11] give two messages with whole = 3. If a last [F0 ..] packet is
        // still open, it is dropped and whole stays 2.
        for (std::size_t i = 0; i < toInstrument_.size(); ++i) {
            const Bytes& packet = toInstrument_[i];
            if (inSysex) messages.back().insert(messages.back().end(), packet.begin(), packet.end());
            else messages.push_back(packet);
            inSysex = messages.back().front() == 0xF0 && messages.back().back() != 0xF7;
            if (!inSysex) whole = i + 1;
        }
        if (inSysex) messages.pop_back();
        if (used) *used = whole;
        return messages;
    }
    // What reached the instrument since the last look; waits for the output
    // queue to fall quiet.
    std::vector<Bytes> Sent() {
        // The 150 ms wait lets queued output arrive. Only packets of whole messages are erased, so
        // an unfinished System Exclusive message waits for the next call.
        QTest::qWait(150);
        std::size_t used = 0;
        std::vector<Bytes> messages = Joined(&used);
        toInstrument_.erase(toInstrument_.begin(), toInstrument_.begin() + static_cast<std::ptrdiff_t>(used));
        return messages;
    }
    // Waits until this many whole messages have reached the instrument.
    std::vector<Bytes> SentAtLeast(std::size_t count) {
        (void)QTest::qWaitFor([&] { return Joined().size() >= count; }, 3000);
        return Sent();
    }

    // A whole program of the library's own, named and filed.
    Zuziv_program Program(int seed, const std::string& name, int category) const {
        // Takes real program data from the simulated instrument's bank at index 2, slot seed, and
        // then sets the name and category byte. A loaded library file sorts its programs by that
        // byte.
        Zuziv_program program;
        program.SetData(instrument->Program(2, seed));
        program.SetName(name);
        program.SetCat(category);
        return program;
    }
    void FillCategory(int category, const std::vector<std::string>& names) {
        // The i-th name gets the data of slot i, so programs in one call differ in data as well as
        // name.
        for (std::size_t i = 0; i < names.size(); ++i)
            ProgramLibrary::AddToCategory(Program(static_cast<int>(i), names[i], category), category);
    }

    static void Click(ProgramListBox& list, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on
        // the row. Control as the modifier adds the row to the selection.
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(item).center());
    }
    // Cuts trailing spaces. A string of only spaces becomes empty, because npos + 1 wraps to 0.
    static std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }
    static std::vector<std::string> Column(const ProgramListBox& list, int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < list.Rows(); ++row) cells.push_back(Trimmed(list.Cell(row, column)));
        return cells;
    }

    // Drops the data on a widget as a drag from elsewhere would, and tells
    // whether the widget took it.
    static bool DropOn(QWidget& target, const QMimeData& data) {
        // Aims at the horizontal centre, but no lower than 30 px. On a tall list, the drop then
        // lands near the first rows.
        const QPoint at(target.width() / 2, std::min(target.height() / 2, 30));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        // As with a real drag, the drop is delivered only if the enter event was accepted. A
        // refused enter means the widget does not take the data.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        return drop.isAccepted();
    }

    std::string LibraryFile(const std::vector<Zuziv_program>& programs) {
        // Writes the text markers with the programs' raw data packed back to back between them.
        // The file goes in the fixture's folder and is named sounds.m_l.
        const std::string path = folder.path().toStdString() + "/sounds.m_l";
        std::ofstream file(path, std::ios::binary);
        file << "Zuziv  Libr >";
        for (const Zuziv_program& program : programs)
            file.write(reinterpret_cast<const char*>(program.Data().data()), static_cast<std::streamsize>(program.Data().size()));
        file << "< Zuziv  Libr";
        return path;
    }

    FakeDialogs files;
    std::vector<Bytes> toInstrument_;

private:
    int probe_ = 0;
};

TEST_P(ManagerWindow, ALibraryFileLoadedFromTheMenuShowsItsProgramsInTheirCategories) {
    // Categories 5, 11, 5, 30 and 5. The program filed under 30 ends up counted under category 0,
    // so 5 shows "(3)" while 11 and 0 show "(1)".
    files.answers = {LibraryFile({Program(1, "Warm Pad", 5), Program(2, "Sub Bass", 11), Program(3, "Glass Pad", 5),
                                  Program(4, "Odd One", 30), Program(5, "Dark Pad", 5)})};
    BankManagerWindow& manager = Open();
    EXPECT_EQ(manager.CatNu(5)->text(), "-");
    manager.MenuItem("mnuLibLoad")->trigger();

    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].title, "Load Zuziv Programs");
    for (int category = 0; category < BankManagerWindow::Categories; ++category) {
        const char* count = category == 5 ? "(3)" : category == 11 || category == 0 ? "(1)" : "-";
        EXPECT_EQ(manager.CatNu(category)->text(), count) << category;
    }
    // The category shown (0) now holds the program whose category byte names no category.
    EXPECT_EQ(Column(*manager.LbGrid(), 1), std::vector<std::string>{"Odd One"});

    // Clicking label 5 shows its three programs, numbered from 001. The list height 66 is three 16
    // px rows plus 18. The arrow's y is 141: labels step 20 px from 37, and the arrow sits 4 below
    // label 5.
    QTest::mouseClick(manager.CatN(5), Qt::LeftButton);
    EXPECT_EQ(ProgramLibrary::ShownCategory, 5);
    EXPECT_EQ(Column(*manager.LbGrid(), 0), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(Column(*manager.LbGrid(), 1), (std::vector<std::string>{"Warm Pad", "Glass Pad", "Dark Pad"}));
    EXPECT_EQ(Column(*manager.LbGrid(), 2), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(manager.LbGrid()->height(), 3 * 16 + 18);
    EXPECT_TRUE(manager.CatN(5)->font().bold());
    EXPECT_FALSE(manager.CatN(0)->font().bold());
    EXPECT_EQ(manager.CatArr()->y(), 37 + 20 * 5 + 4);
    EXPECT_EQ(manager.CatN(0)->text(), "Library (Not Assigned)");
    EXPECT_EQ(manager.CatN(11)->text(), "Sub Bass");
    EXPECT_TRUE(Sent().empty());
}

TEST_P(ManagerWindow, ALibraryLoadedElsewhereBringsTheManagerUpWithItsCounts) {
    ASSERT_EQ(BankManagerWindow::Find(), nullptr);
    files.answers = {LibraryFile({Program(1, "Warm Pad", 5), Program(2, "Sub Bass", 11)})};
    // Loading a library through the shared file path, before the manager exists, creates the
    // window and shows it with the new counts.
    UserFiles::Load(UserFiles::KindLibraryLoad, "", 0, 0);
    BankManagerWindow* manager = BankManagerWindow::Find();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->LbGrid()->isVisible());
    EXPECT_EQ(manager->CatNu(5)->text(), "(1)");
    EXPECT_EQ(manager->CatNu(11)->text(), "(1)");
    EXPECT_EQ(SharedState::BankManagerOpen, 1);
}

TEST_P(ManagerWindow, ALibraryRowWithAutoDumpSendsExactlyOneEditBufferDump) {
    FillCategory(0, {"First", "Second", "Third"});
    BankManagerWindow& manager = Open();
    ASSERT_EQ(manager.LbGrid()->Rows(), 3);

    // With Auto Dump off, a library click only selects. With it on, the click sends one
    // edit-buffer dump, which the instrument then holds.
    Click(*manager.LbGrid(), 1);
    EXPECT_TRUE(Sent().empty()) << "without Auto Dump a library row only selects";

    manager.AutoL()->setChecked(true);
    Click(*manager.LbGrid(), 2);
    const std::vector<Bytes> sent = SentAtLeast(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], SentDumps::Format_Zuziv_Program_Edit(*ProgramLibrary::Entry(0, 2)));
    EXPECT_EQ(instrument->EditBuffer(), ProgramLibrary::Entry(0, 2)->Data());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_P(ManagerWindow, ABankRowSelectsTheProgramOnTheInstrumentOrAuditionsTheBankData) {
    BankManagerWindow& manager = Open();
    // On opening, the current program's row is selected without any message. In bank B, a click on
    // row 17 sends a bank select with value 1, a program change, a request, and the program change
    // again. The model byte in the request is the test parameter.
    EXPECT_EQ(Column(*manager.PrGrid(), 0).front(), "A001");
    EXPECT_EQ(manager.PrGrid()->ListIndex(), 0) << "the current program is selected";
    EXPECT_TRUE(Sent().empty()) << "the window's own selection sends nothing";

    QTest::mouseClick(manager.BankButton(1), Qt::LeftButton);
    EXPECT_EQ(Column(*manager.PrGrid(), 0).back(), "B128");
    Click(*manager.PrGrid(), 17);
    const std::uint8_t channel = static_cast<std::uint8_t>(PlayedNotes::MidiChannel);
    const auto model = static_cast<std::uint8_t>(GetParam());
    EXPECT_EQ(SentAtLeast(4), (std::vector<Bytes>{{static_cast<std::uint8_t>(0xB0 | channel), 32, 1},
                                                   {static_cast<std::uint8_t>(0xC0 | channel), 17},
                                                   {0xF0, 0x01, model, 0x05, 0x01, 17, 0xF7},
                                                   {static_cast<std::uint8_t>(0xC0 | channel), 17}}));
    // The instrument's answer becomes the edit buffer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SharedState::EditBuffer.Data() == instrument->Program(1, 17); }, 2000));
    EXPECT_EQ(ProgramLibrary::SelectedBankSlot, 17);

    // With Auto Dump on, a bank click sends the slot's data as an edit-buffer dump. The name
    // changed only in memory shows that the data comes from memory, not from the instrument.
    manager.AutoA()->setChecked(true);
    SharedState::Banks[1][20].SetName("Changed In Memory");
    Click(*manager.PrGrid(), 20);
    const std::vector<Bytes> sent = SentAtLeast(1);
    ASSERT_EQ(sent.size(), 1u) << "no bank select, no program change, no request";
    EXPECT_EQ(sent[0], SentDumps::Format_Zuziv_Program_Edit(SharedState::Banks[1][20]));
}

TEST_P(ManagerWindow, BankRowsDraggedOntoACategoryLabelAndTheLibraryList) {
    BankManagerWindow& manager = Open();
    // Auditioned from memory, so no answer from the instrument changes the bank meanwhile.
    manager.AutoA()->setChecked(true);
    Click(*manager.PrGrid(), 5);
    Click(*manager.PrGrid(), 9, Qt::ControlModifier);
    Click(*manager.PrGrid(), 12, Qt::ControlModifier);
    EXPECT_EQ(SentAtLeast(3).size(), 3u) << "one audition per click";
    // The drag carries one format whose payload names the source list. The category labels and the
    // library list accept only this format.
    std::unique_ptr<QMimeData> data(manager.PrGrid()->StartDragData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"application/x-zuziv-panel"});
    EXPECT_EQ(data->data("application/x-zuziv-panel"), "Bank Preset");

    ASSERT_TRUE(DropOn(*manager.CatN(4), *data));
    // The drop is accepted during its event, but the entries arrive only after the event loop
    // runs. That is why the count is 0 first and 3 after qWait(10).
    EXPECT_EQ(ProgramLibrary::CategorySizes(4), 0) << "a drop is handled after its event";
    QTest::qWait(10);
    ASSERT_EQ(ProgramLibrary::CategorySizes(4), 3);
    const int dragged[] = {5, 9, 12};
    for (int entry = 0; entry < 3; ++entry) {
        const Zuziv_program& added = *ProgramLibrary::Entry(4, entry);
        // The entries keep the order of the rows dragged, 5, 9 and 12 of bank A, and each is
        // refiled under the target category 4.
        EXPECT_EQ(added.Name(), SharedState::Banks[0][static_cast<std::size_t>(dragged[entry])].Name());
        EXPECT_EQ(added.Cat(), 4);
    }
    EXPECT_EQ(manager.CatNu(4)->text(), "(3)");
    EXPECT_EQ(ProgramLibrary::ShownCategory, 0) << "the category shown stays";

    // The same drag again, now onto the library list: added to the category shown.
    data.reset(manager.PrGrid()->StartDragData());
    // The same data dropped on the library list goes to the category shown, 0, not to the category
    // last dropped on.
    ASSERT_TRUE(DropOn(*manager.LbGrid()->viewport(), *data));
    QTest::qWait(10);
    EXPECT_EQ(manager.LbGrid()->Rows(), 3);
    EXPECT_EQ(manager.CatNu(0)->text(), "(3)");
    EXPECT_TRUE(Sent().empty());

    // The bank list's last column ends at its scroll bar: nothing to scroll sideways.
    EXPECT_EQ(manager.PrGrid()->horizontalScrollBar()->maximum(), 0);
    // With a maximum of 0, the scroll bar clamps any value set on it back to 0.
    manager.PrGrid()->horizontalScrollBar()->setValue(30);
    EXPECT_EQ(manager.PrGrid()->horizontalScrollBar()->value(), 0);

    QMimeData text;
    text.setText("Bank Preset");
    EXPECT_FALSE(DropOn(*manager.CatN(6), text)) << "only the project's drag type is taken";
}

TEST_P(ManagerWindow, ThreeLibraryProgramsDroppedIntoBankBFromSlot127) {
    FillCategory(0, {"Lib One", "Lib Two", "Lib Three"});
    BankManagerWindow& manager = Open();
    // Bank C's first slot is kept so the test can later show the drop never spilled past the end
    // of bank B.
    const Zuziv_program bankC = SharedState::Banks[2][0];
    QTest::mouseClick(manager.BankButton(1), Qt::LeftButton);
    // Auditioned from memory, so no answer from the instrument lands in the bank meanwhile.
    manager.AutoA()->setChecked(true);
    // Row 126 is slot 127 as shown to the user. Only the bank click auditions; the library clicks
    // send nothing with Auto Dump off, so one message is expected.
    Click(*manager.PrGrid(), 126);
    Click(*manager.LbGrid(), 0);
    Click(*manager.LbGrid(), 1, Qt::ControlModifier);
    Click(*manager.LbGrid(), 2, Qt::ControlModifier);
    EXPECT_EQ(SentAtLeast(1).size(), 1u);
    // A press on a selected row keeps the selection; the drag carries that row.
    QTreeWidgetItem* first = manager.LbGrid()->topLevelItem(0);
    QTest::mousePress(manager.LbGrid()->viewport(), Qt::LeftButton, {}, manager.LbGrid()->visualItemRect(first).center());
    std::unique_ptr<QMimeData> data(manager.LbGrid()->StartDragData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("application/x-zuziv-panel"), "Lib Panel");

    // The scripted answer 1 accepts the write. The question is asked only after the drop event
    // returns.
    messages.answers = {1};
    ASSERT_TRUE(DropOn(*manager.PrGrid()->viewport(), *data));
    EXPECT_TRUE(messages.questions.empty()) << "no question inside the drop event";
    const std::vector<Bytes> sent = SentAtLeast(2);
    // From slot index 126, only two programs fit before the end of the bank at index 127. The
    // question names them as 127 to 128, and the third program is left out.
    EXPECT_EQ(messages.questions, std::vector<std::string>{"Write/Replace Programs: \n127 to 128\n in the Bank?"});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], SentDumps::Format_Zuziv_Program(*ProgramLibrary::Entry(0, 0), 1, 126));
    EXPECT_EQ(sent[1], SentDumps::Format_Zuziv_Program(*ProgramLibrary::Entry(0, 1), 1, 127));
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Program(1, 127) == ProgramLibrary::Entry(0, 1)->Data(); }, 1000));
    EXPECT_EQ(instrument->Program(1, 126), ProgramLibrary::Entry(0, 0)->Data());
    EXPECT_EQ(Trimmed(manager.PrGrid()->Cell(126, 1)), "Lib One");
    EXPECT_EQ(Trimmed(manager.PrGrid()->Cell(127, 1)), "Lib Two");
    EXPECT_EQ(SharedState::Banks[2][0], bankC) << "the third program is left out";
    // Ends the press begun before the drag, so the list is not left waiting for a button release.
    QTest::mouseRelease(manager.LbGrid()->viewport(), Qt::LeftButton, {}, manager.LbGrid()->visualItemRect(first).center());
}

TEST_P(ManagerWindow, TheMenuBarIsBuiltFromTheMenuDataWithDistinctShortcuts) {
    const struct {
        const char* stored;
        const char* portable;
    } shortcuts[] = {{"Cmd+O", "Ctrl+O"},
                     {"Cmd+Shift+L", "Ctrl+Shift+L"},
                     {"Cmd+Shift+Option+C", "Ctrl+Shift+Alt+C"},
                     {"", ""}};
    // Cmd becomes Ctrl and Option becomes Alt. Shift and the order of the keys stay as they are,
    // and an empty shortcut stays empty.
    for (const auto& s : shortcuts) EXPECT_EQ(BankManager::PortableShortcut(s.stored), s.portable) << s.stored;

    BankManagerWindow& manager = Open();
    const QList<QAction*> menus = manager.menuBar()->actions();
    const std::vector<BankManager::MenuEntry>& data = BankManager::MenuBank();
    ASSERT_EQ(static_cast<std::size_t>(menus.size()), data.size());
    std::set<QString> keys;
    // Each action must match its data entry in object name, separator status and whether it has a
    // shortcut. The key sequences must stay distinct, and their total equals the 23 counted in the
    // menu data.
    for (std::size_t m = 0; m < data.size(); ++m) {
        EXPECT_EQ(menus[static_cast<qsizetype>(m)]->text().toStdString(), data[m].caption);
        const QList<QAction*> items = menus[static_cast<qsizetype>(m)]->menu()->actions();
        ASSERT_EQ(static_cast<std::size_t>(items.size()), data[m].items.size()) << data[m].caption;
        for (std::size_t i = 0; i < data[m].items.size(); ++i) {
            const BankManager::MenuEntry& entry = data[m].items[i];
            const QAction& item = *items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item.objectName().toStdString(), entry.name);
            EXPECT_EQ(item.isSeparator(), entry.caption == "-") << entry.name;
            EXPECT_EQ(item.shortcut().isEmpty(), entry.shortcut.empty()) << entry.name;
            if (!item.shortcut().isEmpty()) {
                EXPECT_TRUE(keys.insert(item.shortcut().toString()).second) << entry.name << " shares its keys";
            }
        }
    }
    EXPECT_EQ(keys.size(), 23u);
    EXPECT_EQ(manager.MenuItem("FileLoadFactoryPresets")->menu()->actions().front()->text(), "Zuziv");

    // The bank items carry the shown bank's letter.
    QTest::mouseClick(manager.BankButton(1), Qt::LeftButton);
    // After switching to bank B, these four captions name that bank's letter.
    for (const auto& [name, caption] : {std::pair{"mnuLUD", "Load to Bank B"}, {"mnuSUD", "Save Bank B"},
                                         {"mnuTR", "Transmit Bank B"}, {"mnuRC", "Receive Bank B"}})
        EXPECT_EQ(manager.MenuItem(name)->text(), caption);

    // A window item opens the window registered for it.
    EXPECT_TRUE(manager.MenuItem("FileAbout")->isEnabled());
    bool made = false;
    // Registering a factory makes Genetics buildable. UpdateCommands must run before the item
    // turns enabled, and triggering it builds the window through the factory.
    application->Windows().Register(ToolWindows::Window::Genetics, [&made] {
        made = true;
        return std::make_unique<QWidget>();
    });
    manager.UpdateCommands();
    ASSERT_TRUE(manager.MenuItem("OptionsGenetics")->isEnabled());
    manager.MenuItem("OptionsGenetics")->trigger();
    EXPECT_TRUE(made);
    // Brings the manager back in front of the new window, so the shortcut below reaches it.
    manager.activateWindow();

    // A shortcut runs its command in the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&manager));
    Click(*manager.PrGrid(), 2);
    Click(*manager.PrGrid(), 3, Qt::ControlModifier);
    // Ctrl+C copies the two selected rows of bank B into the clipboard in row order, so entry 1 is
    // row 3.
    QTest::keyClick(&manager, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(SharedState::Clipboard.size(), 2u);
    EXPECT_EQ(SharedState::Clipboard[1], SharedState::Banks[1][3]);
}

TEST_P(ManagerWindow, ReceiveAndTransmitOpenTheTransferWindowsForTheBankShown) {
    BankManagerWindow& manager = Open();
    QTest::mouseClick(manager.BankButton(1), Qt::LeftButton);
    // Push button 3 is the receive. It opens the receive window for bank B and sends nothing until
    // that window starts.
    ASSERT_TRUE(manager.PushB(3)->isEnabled());
    QTest::mouseClick(manager.PushB(3), Qt::LeftButton);
    auto* receive = dynamic_cast<BankReceiveWindow*>(application->Windows().Find(ToolWindows::Window::BankReceive));
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(receive->isVisible());
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    receive->close();
    EXPECT_TRUE(Sent().empty()) << "the receive starts from its window";

    // The bank's last slot, as the transmit sends it, comes from memory.
    SharedState::Banks[1][127].SetName("Last In Memory");
    // Triggering the transmit queues all 128 slots from memory; the changed name proves the
    // source. Nothing goes out until Start is pressed, and the status then begins at B001.
    manager.MenuItem("mnuTR")->trigger();
    auto* transmit = dynamic_cast<BankTransmitWindow*>(application->Windows().Find(ToolWindows::Window::BankTransmit));
    ASSERT_NE(transmit, nullptr);
    ASSERT_TRUE(transmit->isVisible());
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    ASSERT_EQ(BankQueue::Queue.size(), 128u);
    EXPECT_EQ(BankQueue::Queue[127], SentDumps::Format_Zuziv_Program(SharedState::Banks[1][127], 1, 127));
    EXPECT_TRUE(Sent().empty()) << "nothing goes out before Start";
    QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return transmit->Stat->text().startsWith("Transmiting Program: B001"); }, 2000))
        << transmit->Stat->text().toStdString();
    transmit->close();
}

TEST_P(ManagerWindow, CategoryLabelsPickTheMoveTargetAndRenameInPlace) {
    BankManagerWindow& manager = Open();
    ArrowButton& arrow = *manager.SSCommand1(2);
    // Clicking count label 3 puts the arrow at 97, which is 37 + 20 × 3, and makes 3 the move
    // target.
    QTest::mouseClick(manager.CatNu(3), Qt::LeftButton);
    EXPECT_EQ(arrow.y(), 97);
    EXPECT_EQ(manager.Cur_MoveTo(), 3);
    const struct {
        int x, y;
        int top, target;
    } presses[] = {{620, 500, 499, 23}, {605, 40, 499, 23}, {620, 58, 499, 23}, {620, 40, 39, 0}, {620, 55, 39, 0}};
    for (const auto& p : presses) {
        QTest::mouseClick(manager.Content(), Qt::LeftButton, {}, QPoint(p.x, p.y));
        EXPECT_EQ(arrow.y(), p.top) << p.x << "," << p.y;
        EXPECT_EQ(manager.Cur_MoveTo(), p.target) << p.x << "," << p.y;
    }

    QTest::mouseClick(manager.CatN(6), Qt::LeftButton);
    QTest::mouseClick(manager.CatArr(), Qt::LeftButton);
    QLineEdit& field = *manager.EditCat();
    ASSERT_TRUE(field.isVisible());
    // The edit field lies over label 6, at y 37 + 20 × 6 = 157. noGo holds while it is open, which
    // blocks commands such as Edit Program From Bank.
    EXPECT_EQ(field.geometry(), QRect(387, 37 + 20 * 6, 170, 22));
    EXPECT_EQ(field.text(), QString::fromStdString(ProgramLibrary::CatLabel[6]));
    EXPECT_TRUE(manager.NoGo());
    field.selectAll();
    QTest::keyClicks(&field, "Pads");
    // The label text is stored on each key press, not only when Return is pressed.
    EXPECT_EQ(ProgramLibrary::CatLabel[6], "Pads") << "stored with each key";
    EXPECT_EQ(manager.CatN(6)->text(), "Pads");
    // Return closes the field and clears noGo without reaching the window's own buttons.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_FALSE(field.isVisible());
    EXPECT_FALSE(manager.NoGo());
    EXPECT_TRUE(manager.isVisible()) << "the Return does not press the window's Edit";
    EXPECT_TRUE(Sent().empty());

    // Closing only hides the window. Opening again returns the same window, with category 6 still
    // shown in bold.
    manager.close();
    EXPECT_FALSE(manager.isVisible());
    EXPECT_EQ(SharedState::BankManagerOpen, 1) << "closing only hides";
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenBankManager, 0, 0);
    EXPECT_EQ(BankManagerWindow::Find(), &manager);
    EXPECT_TRUE(manager.CatN(6)->font().bold());
}

// The window with a full library: every row in view shows its number and its
// name, and the selected rows stand out. The picture goes to the build folder
// (renders/bank_manager.png), and the whole screen too on a real display.
TEST_P(ManagerWindow, EveryRowShowsItsNumberAndNameAndTheSelectedOnesStandOut) {
    // The picture checks do not depend on the model, so they run for one model only.
    if (GetParam() != InstrumentModel::ModelDesktop) GTEST_SKIP() << "one model is enough to look at";
    const char* names[] = {"Velvet Strings", "Glass Choir", "Night Pad", "Slow Bloom", "Cold Air", "Soft Rain",
                           "Deep Field", "Aurora", "Haze", "Warm Tape", "Pale Moon", "Drift"};
    for (int category = 0; category < 24; ++category) {
        // Category 3 gets 40 programs. The others get (c × 7) mod 13, for example 7 for category
        // 1, 1 for category 2 and 0 for category 13. From i = 12 a number is added to the name: i
        // = 12 gives "Velvet Strings 2" and i = 39 gives "Slow Bloom 4".
        const int count = category == 3 ? 40 : (category * 7) % 13;
        for (int i = 0; i < count; ++i)
            ProgramLibrary::AddToCategory(
                Program(i % 100, std::string(names[i % 12]) + (i >= 12 ? " " + std::to_string(i / 12 + 1) : ""), category),
                category);
    }
    // Showing category 3 fills the library list with its 40 rows, so both lists have more rows
    // than fit in view.
    ProgramLibrary::ShownCategory = 3;
    BankManagerWindow& manager = Open();
    Click(*manager.PrGrid(), 3);
    Click(*manager.PrGrid(), 5, Qt::ControlModifier);
    Click(*manager.LbGrid(), 2);
    QTest::qWait(200);
    QDir().mkpath(ZUZIV_RENDER_DIR);
    ASSERT_TRUE(manager.grab().save(QString("%1/bank_manager.png").arg(ZUZIV_RENDER_DIR)));
    // The offscreen platform has no real screen to grab, so only the window's own picture is saved
    // there.
    if (QGuiApplication::platformName() != "offscreen") {
        ASSERT_TRUE(manager.screen()->grabWindow(0).save(QString("%1/bank_manager_screen.png").arg(ZUZIV_RENDER_DIR)));
    }

    const struct {
        const char* name;
        ProgramListBox* list;
        std::set<int> selected;
    } lists[] = {{"bank", manager.PrGrid(), {3, 5}}, {"library", manager.LbGrid(), {2}}};
    for (const auto& l : lists) {
        ProgramListBox& list = *l.list;
        const std::vector<int> selected = list.SelectedRows();
        // The clicks must have produced exactly these selections before the picture is judged.
        ASSERT_EQ(std::set<int>(selected.begin(), selected.end()), l.selected) << l.name;
        const QImage shown = PictureChecks::Grab(*list.viewport());
        std::map<bool, std::set<QRgb>> grounds;  // by selected, the colour at each row's right end
        int seen = 0;
        for (int row = 0; row < list.Rows(); ++row) {
            const QRect number = list.visualRect(list.model()->index(row, 0));
            const QRect name = list.visualRect(list.model()->index(row, 1)) & shown.rect();
            // Rows even partly outside the viewport are skipped, since their cells would be cut
            // off.
            if (number.top() < 0 || number.bottom() >= shown.height()) continue;  // scrolled away
            ++seen;
            const std::string what = std::string(l.name) + " row " + std::to_string(row + 1);
            EXPECT_FALSE(PictureChecks::Blank(shown, number)) << what << " shows no number";
            EXPECT_FALSE(PictureChecks::Blank(shown, name)) << what << " shows no name";
            // The pixel 2 px in from the right end, on the row's middle line, is taken as the
            // row's background. It is grouped by whether the row is selected.
            grounds[l.selected.count(row) > 0].insert(shown.pixel(shown.width() - 2, number.center().y()));
        }
        // At least 21 rows must be fully in view. Each group must have one single colour, and the
        // two groups must differ.
        EXPECT_GT(seen, 20) << l.name;
        ASSERT_EQ(grounds[true].size(), 1u) << l.name << ": the selected rows share one ground";
        ASSERT_EQ(grounds[false].size(), 1u) << l.name << ": the other rows share one ground";
        EXPECT_NE(*grounds[true].begin(), *grounds[false].begin()) << l.name << ": the selected rows do not stand out";
    }
}

// Runs every test once per model. GetParam() is also the model byte expected in the instrument
// request.
INSTANTIATE_TEST_SUITE_P(BothModels, ManagerWindow, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
