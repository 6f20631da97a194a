/*
 * Tests the program file readers and the bank writer against fake outlets. Filter_Program_Single
 * takes one program from a file about one dump long. Save_Program_Bank writes 128 program dumps of
 * 300 bytes each, and Load_Program_Bank reads such a file into any bank. Programs that are taken
 * go to the FakePrograms outlet or into the shared Banks; a refused file returns a ReadResult
 * whose reason text is checked word for word. The sysex header is built with 0x25 before each
 * test, and building it with 0x27 makes the other model's dumps, which readers take as they stand
 * and name in a note.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FileFakes.h"
#include "core/BankQueue.h"
#include "core/Packing.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"
#include "support/SharedState.h"

using namespace FileFormats;
using SharedState::Banks;

namespace {
// Fixture that sends file programs and messages into fakes, so a test can read what a reader
// passed on and what notices it raised.
class ProgramFiles : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // Readers send the programs they take to FilePrograms and their notices to Messages, and
        // both land in the fakes below.
        Outlets::FilePrograms.Set(&programs);
        Outlets::Messages.Set(&notices);
        // Every test starts with header 0x25, so a test that leaves 0x27 in place does not carry
        // it into the next.
        Session::BuildSysexHeader(0x25);
    }
    // Slot s gets seed + s in category s % 24, so slot 30 of FillBank(1, 100) is seed 130 in
    // category 6, and every slot differs from its neighbours.
    void FillBank(int bank, int seed) {
        for (int slot = 0; slot < 128; ++slot) Banks[bank][slot] = MakeProgram(seed + slot, slot % 24);
    }
    FakePrograms programs;
    FakeNotices notices;
};

// Builds the 298-byte edit-buffer dump of a program under the header current at the call.
Bytes EditDump(const Zuziv_program& program) { return SentDumps::Format_Zuziv_Program_Edit(program); }
}

TEST_F(ProgramFiles, SingleProgramFilesByLengthAndHeader) {
    const Zuziv_program program = MakeProgram(3, 7, "Single");
    const Bytes edit = EditDump(program);
    const Bytes dump = SentDumps::Format_Zuziv_Program(program, 2, 17);
    // Dumps built under header 0x27 are the other model's; the header is put back before any case
    // is read.
    Session::BuildSysexHeader(0x27);
    const Bytes keyboardEdit = EditDump(program);
    const Bytes keyboardDump = SentDumps::Format_Zuziv_Program(program, 2, 17);
    Session::BuildSysexHeader(0x25);
    // A bare 256-byte program block whose first and last bytes are set to F0 and F7 is taken as a
    // framed message, and the block itself is the program.
    Bytes raw = program.GetData();
    raw.front() = 0xF0;
    raw.back() = 0xF7;
    // Byte 3 is the command and byte 1 the maker; byte 2, the device, is changed below to a value
    // no model uses.
    Bytes globalCommand = edit;
    globalCommand[3] = 0x0F;
    Bytes otherMaker = edit;
    otherMaker[1] = 0x3E;
    Bytes unknownDevice = dump;
    unknownDevice[2] = 0x33;

    const struct {
        const char* label;
        Bytes file;
        std::optional<Bytes> block;
        std::string reason;
    } cases[] = {
        {"edit-buffer dump, 298", edit, program.GetData(), ""},
        {"program dump of C 17, 300", dump, program.GetData(), ""},
        {"one byte after, 299", edit + Bytes{0x00}, program.GetData(), ""},
        {"one byte before, 299", Bytes{0x00} + edit, program.GetData(), ""},
        {"program dump and a byte, 301", dump + Bytes{0x12}, program.GetData(), ""},
        {"raw block framed by F0 F7, 256", raw, raw, ""},
        {"297 bytes", Bytes(edit.begin(), edit.end() - 1), std::nullopt,
         "it is 297 bytes long; a program file holds one 298-byte or 300-byte dump"},
        {"302 bytes", edit + Bytes{0, 0, 0, 0}, std::nullopt,
         "it is 302 bytes long; a program file holds one 298-byte or 300-byte dump"},
        {"right length, no F0", Bytes(298, 0x10), std::nullopt, "it holds no System Exclusive message"},
        {"299 holding a 299-byte message", Bytes{0xF0} + Bytes(297, 0x01) + Bytes{0xF7}, std::nullopt,
         "its message of 299 bytes is no program"},
        {"empty", {}, std::nullopt, "it is 0 bytes long; a program file holds one 298-byte or 300-byte dump"},
        {"the other model's edit-buffer dump", keyboardEdit, program.GetData(), ""},
        {"the other model's program dump", keyboardDump, program.GetData(), ""},
        {"a device byte of no model", unknownDevice, program.GetData(), ""},
        {"command 0F", globalCommand, std::nullopt, "command 0F is not an edit-buffer dump"},
        {"another maker", otherMaker, std::nullopt, "maker 3E is not the instrument's"},
    };
    // The sent list is cleared for each case, so programs from one case cannot count for the next.
    for (const auto& c : cases) {
        programs.sent.clear();
        // Lengths 298 to 301 are taken, even with one stray byte before or after the dump, and so
        // is the 256-byte framed block; 297, 302 and 0 bytes are refused with the length in the
        // reason.
        const ReadResult result = Filter_Program_Single(c.file);
        EXPECT_EQ(result.reason, c.reason) << c.label;
        EXPECT_EQ(static_cast<bool>(result), c.block.has_value()) << c.label;
        if (c.block) {
            ASSERT_EQ(programs.sent.size(), 1u) << c.label;
            EXPECT_EQ(programs.sent[0].Data(), *c.block) << c.label;
        } else {
            EXPECT_TRUE(programs.sent.empty()) << c.label;
        }
    }
    EXPECT_TRUE(SharedState::EditBuffer.Data().empty()) << "the editor's edit buffer is not touched";

    // The note names the other model's programs, and only those.
    EXPECT_EQ(Filter_Program_Single(keyboardEdit).note, "Keyboard programs loaded as they stand");
    EXPECT_EQ(Filter_Program_Single(edit).note, "");
    EXPECT_EQ(Filter_Program_Single(unknownDevice).note, "");
    EXPECT_EQ(Filter_Program_Single(raw).note, "");
    // After switching to 0x27 the roles swap: the 0x25 edit dump is now the other model's and gets
    // the note.
    Session::BuildSysexHeader(0x27);
    EXPECT_EQ(Filter_Program_Single(edit).note, "Desktop programs loaded as they stand");
    EXPECT_EQ(Filter_Program_Single(keyboardDump).note, "");
}

TEST_F(ProgramFiles, SavedBankHoldsOneProgramDumpPerSlotAtItsOffset) {
    FillBank(1, 100);
    // The whole file comes back as bytes; 128 dumps of 300 bytes make 38400.
    const Bytes file = Save_Program_Bank(1);
    ASSERT_EQ(file.size(), 38400u);
    for (int p = 0; p < 128; ++p) {
        // Dump p starts at 300 * p, so dump 2 starts at byte 600. Its bytes are F0, maker 01,
        // device 25, command 02, the bank number, the slot, 293 packed bytes from offset 6, and F7
        // at offset 299.
        const std::size_t at = 300u * static_cast<std::size_t>(p);
        SCOPED_TRACE(p);
        EXPECT_EQ(file[at], 0xF0);
        EXPECT_EQ(file[at + 1], 0x01);
        EXPECT_EQ(file[at + 2], 0x25);
        EXPECT_EQ(file[at + 3], 0x02);
        EXPECT_EQ(file[at + 4], 1);
        EXPECT_EQ(file[at + 5], p);
        EXPECT_EQ(file[at + 299], 0xF7);
        // The 293 packed bytes unpack to exactly the slot's program data.
        EXPECT_EQ(Packing::UnPackData(std::span(file).subspan(at + 6, 293)), Banks[1][p].Data());
    }
    EXPECT_EQ(BankQueue::Queue.size(), 128u) << "the bank queue keeps the saved dumps";
}

TEST_F(ProgramFiles, IncompleteBankIsNotSaved) {
    FillBank(0, 0);
    // Dropping one byte from slot 40 makes the bank incomplete; the save then returns nothing and
    // raises one notice.
    Bytes shortBlock = Banks[0][40].GetData();
    shortBlock.pop_back();
    Banks[0][40].SetData(shortBlock);
    EXPECT_TRUE(Save_Program_Bank(0).empty());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Program Bank not complete!"});
    EXPECT_TRUE(Save_Program_Bank(3).empty()) << "no bank 3 to save";
}

TEST_F(ProgramFiles, BankRoundTripIntoAnotherBankAndDamageTable) {
    FillBank(2, 500);
    const Bytes file = Save_Program_Bank(2);
    // The copy is taken before loading, so the compare holds even if the load touched bank 2.
    const auto saved = Banks[2];

    // A file saved from bank 2 loads into bank 0 slot by slot, and the outlet is told of one row
    // per slot.
    ASSERT_TRUE(Load_Program_Bank(file, 0));
    for (int slot = 0; slot < 128; ++slot) EXPECT_EQ(Banks[0][slot], saved[slot]) << slot;
    EXPECT_EQ(programs.bankRows, 128);

    const Bytes edit = EditDump(MakeProgram(9));
    // Slices whole dumps out of the saved file: dumps(0, 127) is the first 38100 bytes.
    auto dumps = [&](int first, int count) {
        return Bytes(file.begin() + 300 * first, file.begin() + 300 * (first + count));
    };
    Bytes globals;
    // Each global message is 7 bytes with command 0F, so 128 of them give a file with the right
    // message count but no program dump.
    for (int k = 0; k < 128; ++k) globals = globals + Bytes{0xF0, 0x01, 0x25, 0x0F, 0x01, 0x02, 0xF7};
    const struct {
        const char* label;
        Bytes data;
        const char* reason;
    } rejected[] = {
        {"127 messages", dumps(0, 127), "it holds 127 System Exclusive messages; a bank file holds 128"},
        {"129 messages", file + edit, "it holds 129 System Exclusive messages; a bank file holds 128"},
        {"257 messages", file + file + edit, "it holds more than 256 System Exclusive messages; a bank file holds 128"},
        {"no messages", Bytes(38400, 0x11), "it holds 0 System Exclusive messages; a bank file holds 128"},
        {"empty", {}, "it holds 0 System Exclusive messages; a bank file holds 128"},
        {"128 global dumps", globals, "command 0F is not a program dump"},
    };
    // Bank 1 is filled and copied so that each refused file can be checked to leave it unchanged.
    FillBank(1, 900);
    const auto before = Banks[1];
    for (const auto& c : rejected) {
        // The count is of System Exclusive messages, and past 256 the reason only says more than
        // 256; every refused file leaves bank 1 as it was.
        EXPECT_EQ(Load_Program_Bank(c.data, 1).reason, c.reason) << c.label;
        EXPECT_EQ(Banks[1], before) << c.label;
    }
}

TEST_F(ProgramFiles, BankLoadTakesWhatItCanFromAFileOfTheRightCount) {
    FillBank(2, 500);
    const Bytes bank = Save_Program_Bank(2);
    FillBank(1, 900);
    const auto before = Banks[1];

    // The 6th message is an edit-buffer dump; a stray byte sits between two dumps.
    Bytes file(bank.begin(), bank.begin() + 300 * 5);
    // Five dumps, then a 298-byte edit-buffer dump with a stray 0x42 after it, then dumps 6 to
    // 127: 128 messages in all, so the count check passes.
    file = file + EditDump(MakeProgram(1)) + Bytes{0x42};
    file.insert(file.end(), bank.begin() + 300 * 6, bank.end());
    const ReadResult result = Load_Program_Bank(file, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.skipped, 1) << "the edit-buffer dump is counted";
    // Slot 5 keeps bank 1's old program because the edit-buffer dump in its place is skipped;
    // every other slot matches bank 2.
    for (int slot = 0; slot < 128; ++slot)
        EXPECT_EQ(Banks[1][slot], slot == 5 ? before[slot] : Banks[2][slot]) << slot;

    // A program of the other model among them is taken as it stands.
    Session::BuildSysexHeader(0x27);
    const Bytes keyboardDump = SentDumps::Format_Zuziv_Program(MakeProgram(77), 2, 9);
    Session::BuildSysexHeader(0x25);
    // Dumps 0 to 8, then the other model's dump made for program 9, then dumps 10 to 127.
    Bytes mixed(bank.begin(), bank.begin() + 300 * 9);
    mixed = mixed + keyboardDump;
    mixed.insert(mixed.end(), bank.begin() + 300 * 10, bank.end());
    // Bank 1 is refilled so that its slots show only what this load wrote.
    FillBank(1, 900);
    const ReadResult taken = Load_Program_Bank(mixed, 1);
    EXPECT_EQ(taken.skipped, 0);
    EXPECT_EQ(taken.note, "Keyboard programs loaded as they stand");
    EXPECT_EQ(Banks[1][9], MakeProgram(77));
    EXPECT_EQ(Banks[1][10], Banks[2][10]);

    // Two banks one after the other: the first is taken.
    FillBank(0, 7);
    const Bytes other = Save_Program_Bank(0);
    // 256 messages are within the limit; the first 128 fill the bank, and the rest are not counted
    // as skipped.
    EXPECT_EQ(Load_Program_Bank(bank + other, 1).skipped, 0);
    EXPECT_EQ(Banks[1], Banks[2]);
}
