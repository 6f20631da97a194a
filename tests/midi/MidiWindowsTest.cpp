// The MIDI windows in the editor as the composition point builds it, against
// the simulated instrument on the loopback bus: MIDI Setup, bank receive and
// transmit, the operating-system update, and what is still queued at quit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "commands/BankTransfer.h"
#include "commands/OsUpdate.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"
#include "globals/GlobalSettings.h"
#include "midi/BankReceiveWindow.h"
#include "midi/BankTransmitWindow.h"
#include "midi/MidiSetupWindow.h"
#include "midi/OsUpdateProgressWindow.h"
#include "midi/OsUpdateWindow.h"
#include "midi/PortSetup.h"
#include "shell/EditorFixture.h"

namespace {
using namespace std::chrono_literals;
using Request = std::pair<int, int>;

// Stands in for the message box. It logs each question and returns whatever answer yields, or 0
// when no answer is set.
class ScriptedAnswers : public Asker {
public:
    int Ask(const std::string& text) override {
        questions.push_back(text);
        return answer ? answer() : 0;
    }
    std::function<int()> answer;
    std::vector<std::string> questions;
};

// F0, counting data bytes, F7 last.
Bytes SysexOfLength(std::size_t length) {
    // The update test joins two of these messages, 256 and 900 bytes long, and each keeps its own
    // F0 and F7.
    Bytes message(length);
    for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<std::uint8_t>(i % 0x70);
    message.front() = 0xF0;
    message.back() = 0xF7;
    return message;
}

// What the dump intake tells the receive window, passed on to it.
class ReceiveRecorder : public ToolWindows::BankReceiveView {
public:
    // Each value is recorded before it is passed on, so the real window still updates while the
    // test keeps the full sequence.
    void SetProgress(int value) override {
        progress.push_back(value);
        BankReceiveWindow::Link().SetProgress(value);
    }
    void SetStatus(const std::string& text) override {
        status.push_back(text);
        BankReceiveWindow::Link().SetStatus(text);
    }
    // Requests and closing are only forwarded, never recorded.
    void Fire_Req(int request, int bank, int program) override { BankReceiveWindow::Link().Fire_Req(request, bank, program); }
    void Close() override { BankReceiveWindow::Link().Close(); }
    std::vector<int> progress;
    std::vector<std::string> status;
};

class MidiWindows : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // System Exclusive is copied to the virtual source, where the test reads what was sent.
        MidiMessages::VirtualSysex = true;
        // The recorder takes the place of the window as the dump intake's receive view, which puts
        // it between the intake and the real window.
        Outlets::ReceiveWindow.Set(&recorder);
    }

    // Keeps only the 7-byte System Exclusive packets with command 0x05 at index 3 and reads the
    // bank and program from bytes 4 and 5. For example, F0 01 25 05 02 7F F7 gives (2, 127).
    std::vector<Request> ProgramRequests() const {
        std::vector<Request> requests;
        for (const Bytes& packet : echoed)
            if (packet.size() == 7 && packet[0] == 0xF0 && packet[3] == 0x05) requests.emplace_back(packet[4], packet[5]);
        return requests;
    }
    // Compares all 128 slots of the bank with the simulated instrument's programs and stops at the
    // first difference.
    bool BankIsTheInstruments(int bank) const {
        for (int program = 0; program < 128; ++program)
            if (SharedState::Slot(bank, program).GetData() != instrument->Program(bank, program)) return false;
        return true;
    }
    // As the tests use it, selector 1 receives bank A (index 0), selector 2 receives bank B (index
    // 1), and selector 7 receives all banks.
    BankReceiveWindow& OpenReceive(int selector) {
        BankTransfer::OpenReceive(selector);
        BankReceiveWindow* window = BankReceiveWindow::Existing();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }
    // A receive counts as done only once the receiving flag has dropped and the window has hidden
    // itself.
    static bool Received(const BankReceiveWindow& window) { return !CurrentProgram::Receiving && !window.isVisible(); }

    ReceiveRecorder recorder;
};

// The window is a single instance: closing it hides it and lowers MidiSetupOpen, and showing it
// again returns the same object.
TEST_P(MidiWindows, MidiSetupListsThePortsPollsAndSetsTheChannel) {
    MidiMessages::Show_MIDI_Setup();
    MidiSetupWindow* setup = MidiSetupWindow::Existing();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible());
    EXPECT_EQ(MidiMessages::MidiSetupOpen, 1);
    setup->Event_Activate();

    const std::vector<std::string> sources = service.Sources();
    // Both source lists have one row per source. Column 0 holds the 1-based row number and column
    // 1 holds the port name.
    ASSERT_EQ(setup->cbi->topLevelItemCount(), static_cast<int>(sources.size()));
    ASSERT_EQ(setup->cbk->topLevelItemCount(), static_cast<int>(sources.size()));
    for (int row = 0; row < setup->cbi->topLevelItemCount(); ++row) {
        EXPECT_EQ(setup->cbi->topLevelItem(row)->text(0).toInt(), row + 1);
        EXPECT_EQ(setup->cbi->topLevelItem(row)->text(1).toStdString(), sources[static_cast<std::size_t>(row)]);
    }
    // At opening, the instrument's input and output rows are selected, the controller switch is
    // off and nothing is picked in the controller list.
    ASSERT_EQ(setup->cbi->selectedItems().size(), 1);
    EXPECT_EQ(setup->cbi->selectedItems()[0]->text(1), "Zuziv:MIDI Out");
    ASSERT_EQ(setup->Cbo->selectedItems().size(), 1);
    EXPECT_EQ(setup->Cbo->selectedItems()[0]->text(1), "Zuziv:MIDI In");
    EXPECT_FALSE(setup->ChKbd->isChecked());
    EXPECT_TRUE(setup->cbk->selectedItems().isEmpty());

    // The reply the poll shows differs by model, and only the desktop window has a third tab.
    const bool desktop = GetParam() == InstrumentModel::ModelDesktop;
    const QString reply = desktop
        ? " VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5"
        : " VEV - Zuziv Keyboard - Main Software version: 1.3 Voice Software version: 1.5";
    EXPECT_TRUE(QTest::qWaitFor([&] { return setup->Stat->text() == reply; }, 2000)) << setup->Stat->text().toStdString();
    EXPECT_EQ(setup->TabPanel1->count(), desktop ? 3 : 2);

    // The channel row: the editor's channel at the opening, then the user's choice.
    EXPECT_EQ(setup->qSc->currentIndex(), PlayedNotes::MidiChannel + 1);
    const int channelBefore = PlayedNotes::MidiChannel;
    // Row 5 is channel 4 because row 0 stands for all channels. The instrument's global byte 2
    // becomes 5 on both models, but the editor's channel follows only on the keyboard model.
    setup->qSc->setCurrentIndex(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Globals()[2] == 5; }, 2000));
    EXPECT_EQ(PlayedNotes::MidiChannel, desktop ? channelBefore : 4);
    // The instrument's channel shown from outside moves the row and sends nothing.
    const std::size_t sent = echoed.size();
    // Showing a channel from outside only moves the row. The echo count is compared again after
    // Settle, so a late send would also be caught.
    Outlets::MidiSetup->ShowSetupChannel(9);
    EXPECT_EQ(setup->qSc->currentIndex(), 9);
    // The global settings pass the instrument's channel on to it.
    Outlets::GlobalsWindow->ShowSetupChannel(7);
    EXPECT_EQ(setup->qSc->currentIndex(), 7);
    Settle();
    EXPECT_EQ(echoed.size(), sent);

    // The send-mode pair: a click always selects the clicked box.
    for (QCheckBox* box : {setup->CheckBN, setup->CheckBN, setup->CheckBS}) {
        // The click lands at x = 8 so it hits the box itself. Clicking the NRPN box twice in a row
        // shows that a click on an already checked box keeps it checked instead of toggling it
        // off.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(CurrentProgram::EditSendsNrpn, box == setup->CheckBN);
        EXPECT_EQ(setup->CheckBN->isChecked(), CurrentProgram::EditSendsNrpn);
        EXPECT_EQ(setup->CheckBS->isChecked(), !CurrentProgram::EditSendsNrpn);
    }

    // The controller keyboard cannot take the instrument's own source.
    const int instrumentRow = setup->cbi->indexOfTopLevelItem(setup->cbi->selectedItems()[0]);
    setup->cbk->topLevelItem(instrumentRow)->setSelected(true);
    setup->ChKbd->setChecked(true);
    EXPECT_FALSE(setup->ChKbd->isChecked());
    EXPECT_TRUE(MidiMessages::MIDI_KBD_STRING.empty());

    // After reopening, the status line shows MidiSetup::Notice instead of the earlier reply.
    setup->close();
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(MidiMessages::MidiSetupOpen, 0);
    MidiMessages::Show_MIDI_Setup();
    EXPECT_EQ(MidiSetupWindow::Existing(), setup);
    EXPECT_EQ(MidiMessages::MidiSetupOpen, 1);
    EXPECT_EQ(setup->Stat->text().toStdString(), MidiSetup::Notice);
}

// The port lists never offer the editor's own virtual ports (choosing one would
// make a loop), and show each name whole or cut in its middle, with the whole
// name as its tooltip, never scrolled sideways.
TEST_P(MidiWindows, MidiSetupShowsWholeNamesAndNotTheEditorsOwnPorts) {
    // Adds a port with a long name in both directions, so all three lists have a row that is too
    // wide for its column.
    const std::string longName = "Interface With A Long Name Of Its Own:MIDI Port 12 of the rack in the back room";
    bus.AddSource({"Interface With A Long Name Of Its Own", "MIDI Port 12 of the rack in the back room", ""});
    bus.AddDestination({"Interface With A Long Name Of Its Own", "MIDI Port 12 of the rack in the back room", ""},
                       [](const Bytes&) {});
    MidiMessages::Show_MIDI_Setup();
    MidiSetupWindow* setup = MidiSetupWindow::Existing();
    ASSERT_NE(setup, nullptr);
    setup->Event_Activate();
    for (QTreeWidget* list : {setup->cbi, setup->Cbo, setup->cbk}) {
        int longRow = -1;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const std::string name = list->topLevelItem(row)->text(1).toStdString();
            // Each list row is compared with the editor's virtual port names in the form a name
            // with an empty first part takes.
            EXPECT_NE(name, std::string(":") + MidiPorts::VirtualSourceName);
            EXPECT_NE(name, std::string(":") + MidiPorts::VirtualDestinationName);
            if (name == longName) longRow = row;
        }
        ASSERT_GE(longRow, 0);
        QTreeWidgetItem* item = list->topLevelItem(longRow);
        EXPECT_EQ(item->toolTip(1).toStdString(), longName);
        EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
        // Picked, the list still starts at the names' first letters.
        list->clearSelection();
        item->setSelected(true);
        list->scrollToItem(item);
        QCoreApplication::processEvents();
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_LE(list->header()->sectionViewportPosition(1) + list->header()->sectionSize(1), list->viewport()->width());
        // Too long for its column: cut in its middle.
        EXPECT_GT(list->fontMetrics().horizontalAdvance(QString::fromStdString(longName)), list->header()->sectionSize(1));
    }
    // The loop picked the long row in the output list, and after it the stored output name is that
    // port's full name.
    EXPECT_EQ(MidiMessages::MIDI_OUT_STRING, longName);
}

// Selector 2 asks for bank index 1, with one request for each program from 0 to 127, in order.
TEST_P(MidiWindows, ReceivingBankBAsksForEachProgramAndFillsTheBank) {
    BankReceiveWindow& window = OpenReceive(2);
    EXPECT_EQ(window.SType->text(), "Receive Program Banks");
    EXPECT_EQ(window.SliderLabel->text(), "10 mS");
    QTest::mouseClick(window.StartCom, Qt::LeftButton);
    EXPECT_EQ(window.Stat->text(), "Requesting Program Bank B");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received(window); }, 30000));

    std::vector<Request> expected;
    for (int program = 0; program < 128; ++program) expected.emplace_back(1, program);
    EXPECT_EQ(ProgramRequests(), expected);
    EXPECT_TRUE(BankIsTheInstruments(1));
    // There are 128 status lines in all. The last one replaces "B : 128" with the completion text,
    // while progress still ends at 128.
    ASSERT_EQ(recorder.status.size(), 128u);
    EXPECT_EQ(recorder.status[0], "Receiving Programs B : 1");
    EXPECT_EQ(recorder.status[63], "Receiving Programs B : 64");
    EXPECT_EQ(recorder.status[127], "Bank B Received");
    EXPECT_EQ(recorder.progress[0], 1);
    EXPECT_EQ(recorder.progress[63], 64);
    EXPECT_EQ(recorder.progress[127], 128);
    EXPECT_EQ(MidiMessages::TransferBanks, 0);
    EXPECT_TRUE(messages.questions.empty());
}

// Bank index 2 is bank C. Renaming copies of bank A makes every slot differ from the instrument's
// bank C, which the ASSERT checks before anything is sent.
TEST_P(MidiWindows, TransmittingBankCWritesItIntoTheInstrument) {
    // Bank C in memory: the instrument's bank A renamed, so every slot differs.
    for (int program = 0; program < 128; ++program) {
        Zuziv_program ours;
        ours.SetData(instrument->Program(0, program));
        ours.SetName("Ours " + std::to_string(program));
        SharedState::Slot(2, program) = ours;
        ASSERT_NE(ours.GetData(), instrument->Program(2, program));
    }
    // Selector 3 transmits bank C.
    BankTransfer::OpenTransmit(3);
    auto* window = dynamic_cast<BankTransmitWindow*>(application->Windows().Find(ToolWindows::Window::BankTransmit));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->SType->text(), "Transmit Program Banks");
    QTest::mouseClick(window->StartCom, Qt::LeftButton);
    // The text is matched exactly as the window writes it, and the first program is C0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Stat->text().startsWith("Transmiting Program: C0"); }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Stat->text() == "Program Bank C Sent!"; }, 30000));
    EXPECT_TRUE(window->StartCom->isEnabled());
    // Settle lets the queued dumps reach the instrument before the banks are compared.
    Settle();
    for (int program = 0; program < 128; ++program)
        EXPECT_EQ(instrument->Program(2, program), SharedState::Slot(2, program).GetData()) << program;
    window->close();
    EXPECT_FALSE(CurrentProgram::Transmitting);
}

// A dump lost on the way: after 1200 ms of silence the question comes; the
// answer "&OK" (with the input back) asks again and the bank completes.
TEST_P(MidiWindows, ALostDumpLeadsToTheQuestionAndOkAsksAgain) {
    // The answer reconnects the input before it returns 1, so the repeated request can be
    // answered.
    ScriptedAnswers answers;
    answers.answer = [] {
        PortSetup::ConnectInput();
        return 1;
    };
    Outlets::Messages.Set(&answers);
    // Selector 1 receives bank A (index 0).
    BankReceiveWindow& window = OpenReceive(1);
    QTest::mouseClick(window.StartCom, Qt::LeftButton);
    // Waits until ten programs have arrived and only then cuts the input, so the loss falls in the
    // middle of the bank.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.progress.size() >= 10; }, 10000));
    PortSetup::DisconnectInput();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received(window); }, 30000));
    EXPECT_EQ(answers.questions,
              std::vector<std::string>{"Data not received or received incomplete - request again?"});
    EXPECT_TRUE(BankIsTheInstruments(0));
    const std::vector<Request> requests = ProgramRequests();
    // 128 requests plus the one repeated. The last request is still bank A's program 127, counted
    // from 0.
    ASSERT_EQ(requests.size(), 129u);  // one request twice
    EXPECT_EQ(requests.back(), Request(0, 127));
}

// The update file is two System Exclusive messages back to back, 256 + 900 = 1156 bytes. A file
// with no System Exclusive data brings a notice and no progress window.
TEST_P(MidiWindows, TheUpdateIsSentWithTheWindowsAndEndsWithTheInquiry) {
    TempFolder folder;
    FakeDialogs files;
    Outlets::FileDialogs.Set(&files);
    Bytes update = SysexOfLength(256);
    const Bytes second = SysexOfLength(900);
    update.insert(update.end(), second.begin(), second.end());
    folder.Write("os.syx", update);
    folder.Write("notes.txt", ToBytes("not an update"));

    FileFormats::OpenOsUpdate();
    auto* chooser = dynamic_cast<OsUpdateWindow*>(application->Windows().Find(ToolWindows::Window::OsUpdate));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    files.answers = {folder.File("notes.txt")};
    QTest::mouseClick(chooser->PushBut, Qt::LeftButton);
    EXPECT_EQ(messages.notices, std::vector<std::string>{"The file holds no System Exclusive data."});
    EXPECT_EQ(chooser->Sender(), nullptr);
    EXPECT_TRUE(chooser->isVisible());

    // Cancel before Start sends nothing and closes both windows.
    files.answers = {folder.File("os.syx")};
    QTest::mouseClick(chooser->PushBut, Qt::LeftButton);
    OsUpdateProgressWindow* sender = chooser->Sender();
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(sender->isVisible());
    // Cancelling before Start closes both the progress window and the chooser.
    QTest::mouseClick(sender->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(sender->isVisible());
    EXPECT_FALSE(chooser->isVisible());

    // Reopening reuses the same progress window, so the sender pointer from before is checked
    // again.
    FileFormats::OpenOsUpdate();
    files.answers = {folder.File("os.syx")};
    QTest::mouseClick(chooser->PushBut, Qt::LeftButton);
    ASSERT_TRUE(sender->isVisible());
    EXPECT_EQ(sender->Stat->text(), "---");
    const std::size_t before = echoed.size();
    QTest::mouseClick(sender->StartCom, Qt::LeftButton);
    // Once the update is under way, Start is disabled, the cancel button is hidden and close is
    // refused.
    EXPECT_EQ(sender->Stat->text(), "Transmitting OS... DO NOT TURN OFF POWER! ");
    EXPECT_FALSE(sender->StartCom->isEnabled());
    EXPECT_FALSE(sender->PushButton1->isVisible());
    // Under way it cannot be closed.
    sender->close();
    EXPECT_TRUE(sender->isVisible());
    // The chooser hiding marks the end of the transmission, and the progress window hides along
    // with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser->isVisible(); }, 8000));
    EXPECT_FALSE(sender->isVisible());
    Settle();

    // What went out meanwhile, but the main window's edit-buffer requests.
    const Bytes editBufferRequest{0xF0, 0x01, static_cast<std::uint8_t>(GetParam()), 0x06, 0xF7};
    Bytes sent;
    for (std::size_t k = before; k < echoed.size(); ++k)
        if (echoed[k] != editBufferRequest) sent.insert(sent.end(), echoed[k].begin(), echoed[k].end());
    // The bytes are joined across packets, so it does not matter how the queue split them. Only
    // the order matters: the file first, then the device inquiry.
    Bytes expected = update;
    const Bytes inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    expected.insert(expected.end(), inquiry.begin(), inquiry.end());
    EXPECT_EQ(sent, expected);
}

// Six program dumps built from bank index 1 with new names are queued for bank 0, programs 0 to 5.
TEST_P(MidiWindows, WhatIsStillQueuedAtQuitReachesTheInstrument) {
    std::vector<Zuziv_program> written;
    for (int program = 0; program < 6; ++program) {
        Zuziv_program ours;
        ours.SetData(instrument->Program(1, program));
        ours.SetName("Queued " + std::to_string(program));
        written.push_back(ours);
        MidiMessages::Send_sysex(false, SentDumps::Format_Zuziv_Program(ours, 0, program));
    }
    EXPECT_GT(MidiMessages::Output().Pending(), 0u);
    // By the time Close returns, the queue is empty, so closing waits for what was queued. Settle
    // then lets the bus deliver the dumps to the simulated instrument.
    application->Close();
    EXPECT_EQ(MidiMessages::Output().Pending(), 0u);
    Settle();
    for (int program = 0; program < 6; ++program)
        EXPECT_EQ(instrument->Program(0, program), written[static_cast<std::size_t>(program)].GetData()) << program;
}

// Every MidiWindows test runs once for each model.
INSTANTIATE_TEST_SUITE_P(BothModels, MidiWindows, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));

// All three banks, once: it takes 384 requests paced by the output queue.
using MidiWindowsAllBanks = MidiWindows;

// Runs for the desktop model only. Request k asks for bank k / 128 and program k % 128; for
// example, k = 130 gives (1, 2).
TEST_P(MidiWindowsAllBanks, ReceivingAllBanksFillsThemInTurn) {
    BankReceiveWindow& window = OpenReceive(7);
    QTest::mouseClick(window.StartCom, Qt::LeftButton);
    EXPECT_EQ(window.Stat->text(), "Requesting All Program Banks ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received(window); }, 60000));
    const std::vector<Request> requests = ProgramRequests();
    ASSERT_EQ(requests.size(), 384u);
    for (int k = 0; k < 384; ++k) EXPECT_EQ(requests[static_cast<std::size_t>(k)], Request(k / 128, k % 128));
    for (int bank = 0; bank < 3; ++bank) EXPECT_TRUE(BankIsTheInstruments(bank)) << bank;
    EXPECT_EQ(recorder.status[127], "Receiving Bank A Program: 128");
    EXPECT_EQ(recorder.status.back(), "Received: Bank A-B-C");
}

INSTANTIATE_TEST_SUITE_P(Desktop, MidiWindowsAllBanks, ::testing::Values(InstrumentModel::ModelDesktop));
}
