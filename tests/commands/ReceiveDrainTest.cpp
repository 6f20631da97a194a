// The drain of what the instrument reported: pairs and program changes in
// arrival order, and nothing sent back.
#include <gtest/gtest.h>

#include <malloc.h>

#include "CommandsTestSupport.h"
#include "commands/ReceiveDrain.h"
#include "midi/MidiInput.h"
#include "model/ModelProfile.h"
#include "params/NrpnMap.h"

namespace {
class Drain : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FillBanks();
        NrpnMap::Load(*ModelProfile::For(InstrumentModel::ModelDesktop));
    }
    static void Receive(std::initializer_list<Bytes> blocks) {
        for (const Bytes& block : blocks) MidiMessages::SysexFilter(block);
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
    EXPECT_EQ(SharedState::EditBuffer, expected);  // byte 120 was replaced by the program's
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0], Pattern(128 + 5, "Slot 1:5"));
    EXPECT_EQ(displayedGuarded, std::vector<bool>{true});
    EXPECT_EQ(MidiMessages::ReceivedQueue.Count(), 0);
    EXPECT_TRUE(Wire().empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_F(Drain, EachProgramChangeLoadsTheProgramCurrentWhenItArrived) {
    Receive({{0xB0, 32, 1}, {0xC0, 5}, {0xB0, 32, 2}, {0xC0, 7}, {0xB0, 32, 9}, {0xC0, 8}});
    ReceiveDrain::PArMIDITimer_Action();
    // Bank 9 is no bank: that select is ignored and program 8 comes from bank C.
    EXPECT_EQ(displayed, (std::vector<Zuziv_program>{Pattern(128 + 5, "Slot 1:5"), Pattern(256 + 7, "Slot 2:7"),
                                                     Pattern(256 + 8, "Slot 2:8")}));
    EXPECT_EQ(CurrentProgram::Bank, 2);
    EXPECT_EQ(CurrentProgram::Number, 8);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Drain, AProgramChangeAloneKeepsTheCurrentBank) {
    CurrentProgram::Bank = 2;
    Receive({{0xC0, 3}});
    ReceiveDrain::PArMIDITimer_Action();
    EXPECT_EQ(SharedState::EditBuffer, Pattern(256 + 3, "Slot 2:3"));
}

TEST_F(Drain, ADrainOutOfTimeLeavesTheRestInOrderForTheNext) {
    SharedState::EditBuffer = Pattern(0);
    Receive({Nrpn(120, 11), Nrpn(121, 12), {0xB0, 32, 1}, {0xC0, 5}, Nrpn(122, 13)});
    int asked = 0;
    EXPECT_FALSE(ReceiveDrain::Drain(MidiMessages::ReceivedQueue, [&] { return ++asked == 2; }));
    EXPECT_EQ(SharedState::EditBuffer.Byte(120), 11);
    EXPECT_EQ(SharedState::EditBuffer.Byte(121), 12);
    EXPECT_TRUE(displayed.empty()) << "the program change waits its turn";
    EXPECT_EQ(MidiMessages::ReceivedQueue.Count(), 2);

    EXPECT_FALSE(ReceiveDrain::Drain(MidiMessages::ReceivedQueue, [] { return true; }));
    EXPECT_EQ(displayed.size(), 1u) << "at least one entry each time";
    EXPECT_TRUE(ReceiveDrain::Drain(MidiMessages::ReceivedQueue));
    Zuziv_program expected = Pattern(128 + 5, "Slot 1:5");
    expected.SetByte(122, 13);
    EXPECT_EQ(SharedState::EditBuffer, expected);
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_TRUE(Wire().empty());
}

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps the heap itself; its runtime tells how much is in use.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes of heap in use now.
std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The drain timer of the application as far as the queue needs it: a full
// queue is drained at once; the 10 ms drain itself never gets to run here.
class DrainWhenFull : public DrainTimer {
public:
    void DrainNow() override {
        ++drainedWhenFull;
        ReceiveDrain::DrainAll();
    }
    int drainedWhenFull = 0;
};

TEST_F(Drain, ALongFloodNeverGrowsTheQueuePastItsRoomAndEndsOnTheLastValues) {
    DrainWhenFull timer;
    Outlets::ReceiveDrain.Set(&timer);
    // Nothing that keeps a record of each change: only the queue may grow here.
    Outlets::Status.Clear();
    ParameterRouting::Panels::Close(ParameterRouting::Panel::Sound, panel);

    // 300 parameters in turn, a program change after every 50: runs too short
    // and too varied for merging alone to keep the queue within its room.
    const auto flood = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            MidiMessages::SysexFilter(Nrpn(k % 300, k % 128));
            if (k % 50 == 49) MidiMessages::SysexFilter(Bytes{0xC0, static_cast<std::uint8_t>(k / 50 % 128)});
            ASSERT_LE(MidiMessages::ReceivedQueue.Count(), ReceivedChanges::Capacity);
        }
    };
    flood(0, 20000);
    const std::size_t settled = HeapInUse();
    flood(20000, 200000);
    EXPECT_LT(HeapInUse(), settled + 64 * 1024);
    EXPECT_GT(timer.drainedWhenFull, 10);

    // The instrument's last word: bank B program 6, then one step changed on it.
    Receive({{0xB0, 32, 1}, {0xC0, 5}, Nrpn(120, 33)});
    ReceiveDrain::DrainAll();
    Zuziv_program expected = Pattern(128 + 5, "Slot 1:5");
    expected.SetByte(120, 33);
    EXPECT_EQ(SharedState::EditBuffer, expected);
    EXPECT_TRUE(Wire().empty());
}
}
