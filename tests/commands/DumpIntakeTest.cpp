// Received program and edit-buffer dumps: the editing road, the bank receive
// road, and what is refused before anything changes.
#include <gtest/gtest.h>

#include <random>

#include "CommandsTestSupport.h"
#include "commands/DumpIntake.h"
#include "core/SentDumps.h"
#include "midi/BadMidi.h"
#include "midi/MidiMessages.h"

namespace {
using Intake = CommandsTest;

// Builds the exact bytes the sending side would produce for a program dump at a given bank and
// number, so the intake is fed what the formatter writes.
Bytes programDump(const Zuziv_program& program, int bank, int number) {
    return SentDumps::Format_Zuziv_Program(program, bank, number);
}

// With the banks window marked open and no receive running, a program dump takes the editing road:
// the dump's bank and number become current, the edit buffer and that slot both take the program,
// only that bank row is rewritten, and the panel shows it once. The row text carries the name
// padded to sixteen characters.
TEST_F(Intake, ProgramDumpBecomesEditBufferSlotAndCurrentProgram) {
    SharedState::ProgramBanksOpen = 1;
    const Zuziv_program received = Pattern(3, "Received");
    DumpIntake::TakeDump(programDump(received, 1, 5));

    EXPECT_EQ(CurrentProgram::Bank, 1);
    EXPECT_EQ(CurrentProgram::Number, 5);
    EXPECT_EQ(SharedState::EditBuffer, received);
    EXPECT_EQ(Slot(1, 5), received);
    // The bank row is rewritten; no list's selection moves.
    EXPECT_EQ(windows.journal, (std::vector<std::string>{"bank row 1:5 Received        |"}));
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0], received);
}

// FillBanks gives slot 2:9 a known value, so the last checks prove it is untouched. An edit-buffer
// dump carries no position, so the current 2:9 stays.
TEST_F(Intake, EditBufferDumpReplacesOnlyTheEditBuffer) {
    FillBanks();
    CurrentProgram::Bank = 2;
    CurrentProgram::Number = 9;
    const Zuziv_program received = Pattern(4);
    DumpIntake::TakeDump(SentDumps::Format_Zuziv_Program_Edit(received));

    EXPECT_EQ(SharedState::EditBuffer, received);
    EXPECT_EQ(CurrentProgram::Bank, 2);
    EXPECT_EQ(CurrentProgram::Number, 9);
    EXPECT_EQ(Slot(2, 9), Pattern(2 * 128 + 9, "Slot 2:9"));
    EXPECT_EQ(displayed.size(), 1u);
}

// A message that is no dump changes nothing, and says why on the status line.
TEST_F(Intake, MessagesOfOtherLengthsOrOutsideTheStoreChangeNothing) {
    FillBanks();
    // Banks run 0 to 2, so bank 3 is one past the store.
    Bytes badBank = programDump(Pattern(1), 3, 0);
    Bytes badProgram = programDump(Pattern(1), 0, 0);
    // Byte 5 is where the program number sits, as WrittenSlots reads it; 0x80 is one past 127.
    badProgram[5] = 0x80;
    Bytes editCommandInAProgramDump = programDump(Pattern(1), 0, 0);
    // Byte 3 is the command byte, 0x02 in program dumps, so this case has the right length but the
    // wrong command.
    editCommandInAProgramDump[3] = 0x03;
    // Lengths one either side of the two read lengths, 298 and 300, are refused on the status
    // line. The 15-byte message is written to the notices instead, with no status.
    const struct {
        const char* name;
        Bytes message;
        std::vector<std::string> notices;
        std::vector<std::string> status;
    } cases[] = {
        {"15 bytes are reported", SysexOfLength(15),
         {"PROGRAM EDIT BUFFER DUMP len:( 15) F0 1 2 3 4 5 6 7 8 9 A B C D F7"}, {}},
        {"16 bytes", SysexOfLength(16), {}, {"Bad dump: a dump of 16 bytes"}},
        {"297 bytes", SysexOfLength(297), {}, {"Bad dump: a dump of 297 bytes"}},
        {"299 bytes", SysexOfLength(299), {}, {"Bad dump: a dump of 299 bytes"}},
        {"301 bytes", SysexOfLength(301), {}, {"Bad dump: a dump of 301 bytes"}},
        {"bank byte 3", badBank, {}, {"Bad dump: program 0 of bank 3 has no slot"}},
        {"program byte past 127", badProgram, {}, {"Bad dump: program 128 of bank 0 has no slot"}},
        {"command 03 at program dump length", editCommandInAProgramDump, {},
         {"Bad dump: command 03 is not a program dump"}},
    };
    // The editor state is set to 1:2 and Pattern(99) before every case, so each check compares
    // against values that the case itself would have had to change.
    for (const auto& c : cases) {
        host.notices.clear();
        host.editorStatus.clear();
        BadMidi::Reset();  // each case is named afresh
        CurrentProgram::Bank = 1;
        CurrentProgram::Number = 2;
        SharedState::EditBuffer = Pattern(99);
        DumpIntake::TakeDump(c.message);
        EXPECT_EQ(host.notices, c.notices) << c.name;
        EXPECT_EQ(host.editorStatus, c.status) << c.name;
        EXPECT_EQ(CurrentProgram::Bank, 1) << c.name;
        EXPECT_EQ(CurrentProgram::Number, 2) << c.name;
        EXPECT_EQ(SharedState::EditBuffer, Pattern(99)) << c.name;
        EXPECT_EQ(Slot(0, 0), Pattern(0, "Slot 0:0")) << c.name;
        EXPECT_TRUE(displayed.empty()) << c.name;
    }
}

// During a receive each dump is stored in its own slot and drives the receive window, not the
// editor. Progress is the program plus one: program 5 reports 6 and asks for 1:6. With type 7, A's
// last program asks for 1:0 and only C's last closes. A bank's last program under type 2 closes
// and clears both flags. Type 0 only reports progress.
TEST_F(Intake, BankReceiveStoresEachSlotAndAsksForTheNext) {
    const struct {
        const char* name;
        int type, bank, program;
        std::vector<std::string> journal;
        bool stillReceiving;
    } cases[] = {
        {"bank B, program 6", 2, 1, 5,
         {"progress 6", "status Receiving Programs B : 6", "request 5 1:6"}, true},
        {"bank B, last program", 2, 1, 127, {"progress 128", "status Bank B Received", "close"}, false},
        {"all banks, last of A", 7, 0, 127,
         {"progress 128", "status Receiving Bank A Program: 128", "request 5 1:0"}, true},
        {"all banks, a program of C", 7, 2, 0, {"progress 1", "status Receiving Programs C : 1", "request 5 2:1"}, true},
        {"all banks, last of C", 7, 2, 127, {"progress 128", "status Received: Bank A-B-C", "close"}, false},
        {"no transfer chosen", 0, 1, 3, {"progress 4"}, true},
    };
    for (const auto& c : cases) {
        windows.journal.clear();
        // Set again for every case because a closing case clears Receiving and TransferBanks.
        CurrentProgram::Receiving = true;
        MidiMessages::TransferBanks = c.type;
        CurrentProgram::Bank = 0;
        CurrentProgram::Number = 0;
        SharedState::EditBuffer = Pattern(99);
        const Zuziv_program received = Pattern(c.program, "In");
        DumpIntake::TakeDump(programDump(received, c.bank, c.program));

        EXPECT_EQ(Slot(c.bank, c.program), received) << c.name;
        EXPECT_EQ(windows.journal, c.journal) << c.name;
        EXPECT_EQ(CurrentProgram::Receiving, c.stillReceiving) << c.name;
        // A finished receive leaves TransferBanks at 0; an unfinished one keeps the case's type.
        EXPECT_EQ(MidiMessages::TransferBanks, c.stillReceiving ? c.type : 0) << c.name;
        // The editor is left alone while a receive runs.
        EXPECT_EQ(SharedState::EditBuffer, Pattern(99)) << c.name;
        EXPECT_EQ(CurrentProgram::Bank, 0) << c.name;
        EXPECT_EQ(CurrentProgram::Number, 0) << c.name;
        EXPECT_TRUE(displayed.empty()) << c.name;
    }
}

// An edit-buffer dump has no slot to fill, so during a receive it is dropped and the receive keeps
// running.
TEST_F(Intake, EditBufferDumpDuringAReceiveIsIgnored) {
    FillBanks();
    CurrentProgram::Receiving = true;
    MidiMessages::TransferBanks = 2;
    SharedState::EditBuffer = Pattern(99);
    DumpIntake::TakeDump(SentDumps::Format_Zuziv_Program_Edit(Pattern(5)));
    EXPECT_EQ(Slot(0, 0), Pattern(0, "Slot 0:0"));
    EXPECT_EQ(SharedState::EditBuffer, Pattern(99));
    EXPECT_TRUE(windows.journal.empty());
    EXPECT_TRUE(CurrentProgram::Receiving);
}

// TransferBanks alone does not divert a dump; with only Transmitting set, the dump still lands in
// the edit buffer and the current position.
TEST_F(Intake, DumpsDuringATransmitTakeTheEditingRoad) {
    CurrentProgram::Transmitting = true;
    MidiMessages::TransferBanks = 7;
    DumpIntake::TakeDump(programDump(Pattern(6), 2, 3));
    EXPECT_EQ(SharedState::EditBuffer, Pattern(6));
    EXPECT_EQ(CurrentProgram::Bank, 2);
    EXPECT_EQ(CurrentProgram::Number, 3);
    EXPECT_EQ(displayed.size(), 1u);
    EXPECT_TRUE(windows.journal.empty());  // nothing reaches the receive window
}

// Through the dispatcher, as dumps arrive: either model's dump is taken in, and
// showing it sends nothing back.
TEST_F(Intake, DispatchedDumpsAreShownUnderTheGuard) {
    // Byte 2 is overwritten with each of the two device values. The dump then goes through the
    // dispatcher rather than TakeDump. The panel records that the send guard was up while it
    // displayed.
    for (int device : {0x25, 0x27}) {
        displayedGuarded.clear();
        Bytes dump = programDump(Pattern(device), 1, 2);
        dump[2] = static_cast<std::uint8_t>(device);
        InstrumentProtocol::DispatchSysex(dump);
        EXPECT_EQ(SharedState::EditBuffer, Pattern(device)) << device;
        EXPECT_EQ(displayedGuarded, std::vector<bool>{true}) << device;
    }
    // The guard is down again after the display, and the empty wire shows that the display sent no
    // parameter changes, even though SetUp connects them to the port.
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_TRUE(Wire().empty());
}

// Damaged dumps of the two lengths that are read, in every transfer state:
// nothing lands outside the store and every block stays whole.
TEST_F(Intake, RandomDumpsStayInsideTheStore) {
    FillBanks();
    SharedState::EditBuffer = Pattern(0);
    // A fixed seed replays the same 3000 messages on every run, so a failure reproduces.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int k = 0; k < 3000; ++k) {
        Bytes message(k % 2 == 0 ? 300 : 298);
        for (auto& b : message) b = static_cast<std::uint8_t>(byte(random));
        // On every third message the bank byte is forced to 0..3, so valid banks and the one-past
        // bank 3 come up often.
        if (k % 3 == 0) message[4] = static_cast<std::uint8_t>(byte(random) % 4);
        CurrentProgram::Receiving = k % 5 == 0;
        // Covers 0, 2 and 7 as well as types no other case uses.
        MidiMessages::TransferBanks = byte(random) % 9;
        DumpIntake::TakeDump(message);
        ASSERT_GE(CurrentProgram::Bank, 0);
        ASSERT_LE(CurrentProgram::Bank, 2);
        ASSERT_GE(CurrentProgram::Number, 0);
        ASSERT_LE(CurrentProgram::Number, 127);
        // The edit buffer must keep its full block after every message, damaged or not.
        ASSERT_EQ(SharedState::EditBuffer.Data().size(), 256u);
    }
    for (int bank = 0; bank < 3; ++bank)
        for (int n = 0; n < 128; ++n) ASSERT_EQ(Slot(bank, n).Data().size(), 256u);
}
}
