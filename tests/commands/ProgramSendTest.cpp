// Sending one program: into a bank slot of the instrument and of memory, or to
// the instrument's edit buffer.
#include <gtest/gtest.h>

#include <optional>

#include "CommandsTestSupport.h"
#include "commands/ProgramSend.h"
#include "core/CurrentProgram.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "model/ParameterCatalogue.h"
#include "params/ParameterRouting.h"

namespace {
using SendProgram = CommandsTest;

Zuziv_program numbered(std::uint8_t seed) {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i + seed);
    Zuziv_program program;
    program.SetData(block);
    return program;
}

TEST_F(SendProgram, WriteStoresACopyRewritesTheRowAndSendsTheProgramDump) {
    UseModel(InstrumentModel::ModelKeyboard);
    SharedState::ProgramBanksOpen = 1;
    ProgramLibrary::CatLabel[3 + 117] = "Keys";
    Zuziv_program program = numbered(3);
    ProgramSend::Send_Write_Program(program, 1, 5);
    Advance(milliseconds(60));

    const Bytes dump = SentDumps::Format_Zuziv_Program(program, 1, 5);
    EXPECT_EQ(SharedState::LastSysexBuilt, dump);
    const std::vector<Bytes> pieces = port.ToInstrument();
    ASSERT_EQ(pieces.size(), 2u);  // 256 + 44
    Bytes wire = pieces[0];
    wire.insert(wire.end(), pieces[1].begin(), pieces[1].end());
    EXPECT_EQ(wire, dump);
    // The slot's row shows the new program.
    EXPECT_EQ(windows.journal, (std::vector<std::string>{"bank row 1:5 " + program.Name() + "|Keys"}));
    EXPECT_EQ(SharedState::Banks[1][5], program);
    program.SetByte(0, 0x7F);  // the slot holds its own copy
    EXPECT_NE(SharedState::Banks[1][5], program);
}

TEST_F(SendProgram, WriteOutsideTheStoreDoesNothing) {
    Session::BuildSysexHeader(0x25);
    for (const auto& [bank, number] : {std::pair{3, 0}, {-1, 0}, {0, 128}, {0, -1}}) {
        ProgramSend::Send_Write_Program(numbered(1), bank, number);
        ProgramSend::StoreInSlot(numbered(1), bank, number);
    }
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(SharedState::LastSysexBuilt.empty());
}

TEST_F(SendProgram, EditSendsThePassedProgramAndShowsTheEditBuffer) {
    SharedState::EditBuffer = numbered(9);
    std::vector<Zuziv_program>& shown = displayed;
    const Zuziv_program other = numbered(4);
    ProgramSend::Send_Edit_Program(other, true);
    Advance(milliseconds(60));
    EXPECT_EQ(shown, std::vector<Zuziv_program>{numbered(9)});
    EXPECT_EQ(SharedState::EditBuffer, numbered(9));
    EXPECT_EQ(SharedState::LastSysexBuilt, SentDumps::Format_Zuziv_Program_Edit(other));
    EXPECT_EQ(port.ToInstrument().size(), 2u);  // 256 + 42

    shown.clear();
    port.sent.clear();
    ProgramSend::Send_Edit_Program(other, false);
    EXPECT_TRUE(shown.empty());
}

// Parameter by parameter, the program goes out as NRPNs only: every panel
// parameter with a number, then the 64 steps; also under the re-entry guard,
// since the whole program is what was asked for.
TEST_F(SendProgram, EditParameterByParameterSendsNoSystemExclusiveWhateverTheGuard) {
    Session::PublishCatalogue(ParameterCatalogue::Desktop());
    CurrentProgram::EditSendsNrpn = true;
    // Arpeggiator and sequencer off, so that neither switches the other off on the way.
    Zuziv_program program = numbered(2);
    program.SetByte(98, 0);
    program.SetByte(100, 0);
    for (const bool guarded : {false, true}) {
        port.sent.clear();
        {
            std::optional<Session::SuppressSending> guard;
            if (guarded) guard.emplace();
            ProgramSend::Send_Edit_Program(program, false);
        }
        const auto nrpns = SentNrpns();
        for (const Bytes& message : Wire()) EXPECT_NE(message.front(), 0xF0) << guarded;
        ASSERT_EQ(nrpns.size(), 109u + 64u) << guarded;  // Desktop controls 0-108 and the steps
        EXPECT_EQ(nrpns.front(), std::make_pair(0, 2)) << guarded;
        EXPECT_EQ(nrpns.back(), std::make_pair(183, (183 + 2) & 0xFF)) << guarded;
        EXPECT_EQ(SharedState::LastSysexBuilt, SentDumps::Format_Zuziv_Program_Edit(program));
    }
}
}
