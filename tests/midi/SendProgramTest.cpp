// Sending one program: into a bank slot of the instrument and of memory, or to
// the instrument's edit buffer.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/ZZZZZ.h"
#include "params/ModuleNew.h"

namespace {
using SendProgram = MidiTest;

// Byte i is (i + seed) mod 256, so programs built from different seeds compare unequal.
Zuziv_program numbered(std::uint8_t seed) {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i + seed);
    Zuziv_program program;
    program.SetData(block);
    return program;
}

TEST_F(SendProgram, WriteStoresACopyRewritesTheRowAndSendsTheProgramDump) {
    Declarations::BuildQHEAD(0x27);
    std::vector<std::pair<int, int>> rows;
    // The first hook records the bank and number of each row that is rewritten; the second hook is
    // left empty.
    ZZZZZ::SetSendHooks({[&](int bank, int number) { rows.emplace_back(bank, number); }, {}});
    Zuziv_program program = numbered(3);
    ZZZZZ::Send_Write_Program(program, 1, 5);
    // Advancing 60 ms lets the paced output reach the port.
    Advance(milliseconds(60));

    const Bytes dump = ZZZZZ::Format_Zuziv_Program(program, 1, 5);
    EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, dump);
    const std::vector<Bytes> pieces = port.ToInstrument();
    ASSERT_EQ(pieces.size(), 2u);  // 256 + 44
    Bytes wire = pieces[0];
    // Joining the two pieces must give the formatted dump byte for byte, so splitting the dump
    // only divides it and changes nothing.
    wire.insert(wire.end(), pieces[1].begin(), pieces[1].end());
    EXPECT_EQ(wire, dump);
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(Declaration_Module::EVL_PROG[1][5], program);
    program.SetByte(0, 0x7F);  // the slot holds its own copy
    EXPECT_NE(Declaration_Module::EVL_PROG[1][5], program);
}

TEST_F(SendProgram, WriteOutsideTheStoreDoesNothing) {
    Declarations::BuildQHEAD(0x25);
    // Banks 3 and -1 and numbers 128 and -1 lie outside the store. Neither Send_Write_Program nor
    // PUSHpr may send anything or fill the output buffer for them.
    for (const auto& [bank, number] : {std::pair{3, 0}, {-1, 0}, {0, 128}, {0, -1}}) {
        ZZZZZ::Send_Write_Program(numbered(1), bank, number);
        ZZZZZ::PUSHpr(numbered(1), bank, number);
    }
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(Declaration_Module::MIDIOutXBuffer.empty());
}

TEST_F(SendProgram, EditSendsThePassedProgramAndShowsTheEditBuffer) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    Declarations::BuildQHEAD(0x25);
    Declaration_Module::EVL_EDIT = numbered(9);
    std::vector<Zuziv_program> shown;
    // Every program passed to the display routine is collected.
    Zuziv_program::SetDisplayRoutine([&](const Zuziv_program& program, bool) { shown.push_back(program); });
    const Zuziv_program other = numbered(4);
    ZZZZZ::Send_Edit_Program(other, true);
    Advance(milliseconds(60));
    // The display shows the edit buffer (seed 9), not the program passed in, and the edit buffer
    // is left unchanged. The output buffer holds the edit dump of the program passed in.
    EXPECT_EQ(shown, std::vector<Zuziv_program>{numbered(9)});
    EXPECT_EQ(Declaration_Module::EVL_EDIT, numbered(9));
    EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, ZZZZZ::Format_Zuziv_Program_Edit(other));
    EXPECT_EQ(port.ToInstrument().size(), 2u);  // 256 + 42

    shown.clear();
    port.sent.clear();
    // With false as the second argument, nothing is shown.
    ZZZZZ::Send_Edit_Program(other, false);
    EXPECT_TRUE(shown.empty());
}

TEST_F(SendProgram, EditParameterByParameterSendsNoSystemExclusive) {
    Declarations::BuildQHEAD(0x25);
    // With E_FIX set, no bytes reach the port. The bulk hook is called once with the program and
    // the range 0 to 383, while MIDIOutXBuffer still holds the edit dump.
    Program_Module::E_FIX = true;
    std::vector<std::tuple<Zuziv_program, int, int>> bulk;
    ZZZZZ::SetSendHooks({{}, [&](const Zuziv_program& program, int first, int last) {
                             bulk.emplace_back(program, first, last);
                         }});
    ZZZZZ::Send_Edit_Program(numbered(2), false);
    EXPECT_TRUE(port.sent.empty());
    ASSERT_EQ(bulk.size(), 1u);
    EXPECT_EQ(bulk[0], std::make_tuple(numbered(2), 0, 383));
    EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, ZZZZZ::Format_Zuziv_Program_Edit(numbered(2)));
}
}
