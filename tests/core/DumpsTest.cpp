/*
 * Checks that the program dumps built by SentDumps and BankQueue wrap a 256-byte program block in
 * a header, its 293-byte packed body and a closing F7. Each test first sets the model byte through
 * Session::BuildSysexHeader, because that value appears as byte 2 of every dump. The bank tests
 * fill SharedState::Banks and read BankQueue::Queue, so they depend on the SharedStateTest fixture
 * for a fresh store.
 */
#include <gtest/gtest.h>

#include "core/BankQueue.h"
#include "core/Packing.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "support/SharedState.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Byte i is i*37 cut to eight bits, so the block mixes high and low bytes. For example, i=4 gives
// 148 (0x94), and the packing must carry its bit 7.
Zuziv_program patterned() {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 37);
    Zuziv_program program;
    program.SetData(block);
    return program;
}

Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}
}

using Dumps = SharedStateTest;

TEST_F(Dumps, ProgramDumpLayout) {
    Session::BuildSysexHeader(0x27);
    const Zuziv_program program = patterned();
    const Bytes dump = SentDumps::Format_Zuziv_Program(program, 2, 127);
    // 300 bytes: six header bytes, the 293 packed bytes and the F7.
    ASSERT_EQ(dump.size(), 300u);
    EXPECT_EQ(slice(dump, 0, 6), (Bytes{0xF0, 0x01, 0x27, 0x02, 0x02, 0x7F}));
    EXPECT_EQ(slice(dump, 6, 299), Packing::PackData(program.Data()));
    EXPECT_EQ(dump[299], 0xF7);
}

TEST_F(Dumps, EditBufferDumpCarriesTheSamePackedBody) {
    Session::BuildSysexHeader(0x25);
    const Zuziv_program program = patterned();
    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(program);
    const Bytes full = SentDumps::Format_Zuziv_Program(program, 0, 5);
    // 298 bytes: the edit-buffer form has no bank and program bytes, so its body starts two bytes
    // earlier than in the full dump.
    ASSERT_EQ(edit.size(), 298u);
    EXPECT_EQ(slice(edit, 0, 4), (Bytes{0xF0, 0x01, 0x25, 0x03}));
    EXPECT_EQ(slice(edit, 4, 297), slice(full, 6, 299));
    EXPECT_EQ(edit[297], 0xF7);
}

TEST_F(Dumps, EveryDataByteIsSevenBit) {
    Session::BuildSysexHeader(0x25);
    Zuziv_program program;
    program.SetData(Bytes(256, 0xFF));
    const Bytes dump = SentDumps::Format_Zuziv_Program(program, 0x82, 0xFF);
    // Bank 0x82 and program 0xFF must still come out below 0x80. The loop skips only the F0 at the
    // start and the F7 at the end.
    for (std::size_t i = 1; i + 1 < dump.size(); ++i) ASSERT_LT(dump[i], 0x80) << "offset " << i;
}

TEST_F(Dumps, AnEmptyProgramPacksToZeros) {
    Session::BuildSysexHeader(0x25);
    const Bytes dump = SentDumps::Format_Zuziv_Program_Edit(Zuziv_program{});
    ASSERT_EQ(dump.size(), 298u);
    EXPECT_EQ(slice(dump, 4, 297), Bytes(293, 0));
}

TEST_F(Dumps, AllThreeBanksQueueInOrderAndANewQueueReplacesThem) {
    Session::BuildSysexHeader(0x25);
    for (int bank = 0; bank < 3; ++bank)
        for (int number = 0; number < 128; ++number) {
            auto& slot = SharedState::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)];
            slot.SetData(Bytes(256, static_cast<std::uint8_t>(number)));
        }
    // A true second argument starts a new queue, and false appends to the existing one.
    BankQueue::Format_Program_Bank(0, true);
    BankQueue::Format_Program_Bank(1, false);
    BankQueue::Format_Program_Bank(2, false);
    const auto& queue = BankQueue::Queue;
    ASSERT_EQ(queue.size(), 384u);
    for (std::size_t k = 0; k < queue.size(); ++k) {
        ASSERT_EQ(queue[k].size(), 300u);
        // Entry k holds bank k/128 and program k%128. For example, k=200 gives bank 1, program 72,
        // whose block is all 72s.
        ASSERT_EQ(queue[k][4], k / 128) << k;
        ASSERT_EQ(queue[k][5], k % 128) << k;
        ASSERT_EQ(Packing::UnPackData(slice(queue[k], 6, 299)), Bytes(256, static_cast<std::uint8_t>(k % 128))) << k;
    }

    BankQueue::Format_Program_Bank(1, true);
    ASSERT_EQ(queue.size(), 128u);
    EXPECT_EQ(queue.front()[4], 1);
}

TEST_F(Dumps, ABankOutsideTheStoreQueuesNothing) {
    // Banks 3 and -1 lie outside the three stored banks, so neither call adds an entry.
    BankQueue::Format_Program_Bank(3, true);
    BankQueue::Format_Program_Bank(-1, false);
    EXPECT_TRUE(BankQueue::Queue.empty());
}
