// The drain of what the instrument reported: pairs and program changes in
// arrival order, and nothing sent back.
#include <gtest/gtest.h>

#include "CommandsTestSupport.h"
#include "commands/ReceiveDrain.h"
#include "midi/MIDI_Input.h"
#include "model/ModelProfile.h"
#include "params/MapModule.h"

namespace {
class Drain : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FillBanks();
        MapModule::Load(*ModelProfile::For(ModuleNew::ModelDesktop));
    }
    static void Receive(std::initializer_list<Bytes> blocks) {
        for (const Bytes& block : blocks) MIDI_Module::SysexFilter(block);
    }
    static Bytes Nrpn(int number, int value) {
        return {0xB0, 99, static_cast<std::uint8_t>(number >> 7), 0xB0, 98, static_cast<std::uint8_t>(number & 0x7F),
                0xB0, 6, static_cast<std::uint8_t>(value >> 7), 0xB0, 38, static_cast<std::uint8_t>(value & 0x7F)};
    }
};

TEST_F(Drain, PairsAndProgramChangesApplyInArrivalOrder) {
    // A pair, then bank B program 6, then a pair on top of that program.
    Receive({Nrpn(120, 11), {0xB0, 32, 1}, {0xC0, 5}, Nrpn(121, 22)});
    ReceiveDrain::PArMIDITimer_Action();

    Zuziv_program expected = Pattern(128 + 5, "Slot 1:5");
    expected.SetByte(121, 22);
    EXPECT_EQ(Declaration_Module::EVL_EDIT, expected);  // byte 120 was replaced by the program's
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0], Pattern(128 + 5, "Slot 1:5"));
    EXPECT_EQ(displayedGuarded, std::vector<bool>{true});
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 0);
    EXPECT_TRUE(Wire().empty());
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(Drain, EachProgramChangeLoadsTheProgramCurrentWhenItArrived) {
    Receive({{0xB0, 32, 1}, {0xC0, 5}, {0xB0, 32, 2}, {0xC0, 7}, {0xB0, 32, 9}, {0xC0, 8}});
    ReceiveDrain::PArMIDITimer_Action();
    // Bank 9 is no bank: that select is ignored and program 8 comes from bank C.
    EXPECT_EQ(displayed, (std::vector<Zuziv_program>{Pattern(128 + 5, "Slot 1:5"), Pattern(256 + 7, "Slot 2:7"),
                                                     Pattern(256 + 8, "Slot 2:8")}));
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(Program_Module::Cur_SPr, 8);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Drain, AProgramChangeAloneKeepsTheCurrentBank) {
    Program_Module::Cur_SBn = 2;
    Receive({{0xC0, 3}});
    ReceiveDrain::PArMIDITimer_Action();
    EXPECT_EQ(Declaration_Module::EVL_EDIT, Pattern(256 + 3, "Slot 2:3"));
}
}
