// The instrument's System Exclusive messages: exact bytes built, and parses
// that give the contents back or the reason a message is not one.
#include <gtest/gtest.h>

#include "core/Packing.h"
#include "core/Sysex.h"

namespace {
using Sysex::Bytes;

Bytes Block(int seed) {
    Bytes block(256);
    // Byte i is (3i + seed) & 0xFF. For example, seed 5 and i=100 give 305 & 0xFF = 49.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>((i * 3 + static_cast<std::size_t>(seed)) & 0xFF);
    return block;
}

// head is taken by value, so the caller's vector is left untouched.
Bytes Joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Each message is F0, maker 01, model, command, arguments, then F7. Bank and program are cut to
// seven bits (0x81 becomes 0x01 and 0xFF becomes 0x7F), and global data byte 0x8F goes out as
// 0x0F. The identity reply is a universal 7E message whose four given values land at bytes 6, 10,
// 11 and 12, with zero fillers between.
TEST(Sysex, ShortMessagesByteForByte) {
    const struct {
        const char* name;
        Bytes built;
        Bytes expected;
    } cases[] = {
        {"program request", Sysex::BuildProgramRequest(0x25, 2, 127), {0xF0, 0x01, 0x25, 0x05, 0x02, 0x7F, 0xF7}},
        {"program request masks", Sysex::BuildProgramRequest(0x27, 0x81, 0xFF), {0xF0, 0x01, 0x27, 0x05, 0x01, 0x7F, 0xF7}},
        {"edit-buffer request", Sysex::BuildEditBufferRequest(0x27), {0xF0, 0x01, 0x27, 0x06, 0xF7}},
        {"global request", Sysex::BuildGlobalRequest(0x25), {0xF0, 0x01, 0x25, 0x0E, 0xF7}},
        {"global dump", Sysex::BuildGlobalDump(0x25, Bytes{0x03, 0x8F}), {0xF0, 0x01, 0x25, 0x0F, 0x03, 0x0F, 0xF7}},
        {"device inquiry", Sysex::DeviceInquiry(), {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
        {"identity reply", Sysex::BuildIdentityReply({0x27, 0x13, 5, 1}),
         {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x27, 0x00, 0x00, 0x00, 0x13, 0x05, 0x01, 0x00, 0xF7}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(Sysex, DumpsCarryThePackedBlockAndParseBack) {
    const Bytes block = Block(5);
    const Bytes program = Sysex::BuildProgramDump(0x27, 1, 5, block);
    EXPECT_EQ(program, Joined(Joined({0xF0, 0x01, 0x27, 0x02, 0x01, 0x05}, Packing::PackData(block)), {0xF7}));
    // A parse result tests true on success and gives its fields through ->. On failure it tests
    // false and carries a reason.
    const auto parsedProgram = Sysex::ParseProgramDump(program);
    ASSERT_TRUE(parsedProgram) << parsedProgram.reason;
    EXPECT_EQ(parsedProgram->model, 0x27);
    EXPECT_EQ(parsedProgram->bank, 1);
    EXPECT_EQ(parsedProgram->program, 5);
    EXPECT_EQ(parsedProgram->block, block);

    const Bytes edit = Sysex::BuildEditBufferDump(0x25, block);
    EXPECT_EQ(edit, Joined(Joined({0xF0, 0x01, 0x25, 0x03}, Packing::PackData(block)), {0xF7}));
    const auto parsedEdit = Sysex::ParseEditBufferDump(edit);
    ASSERT_TRUE(parsedEdit) << parsedEdit.reason;
    EXPECT_EQ(parsedEdit->model, 0x25);
    EXPECT_EQ(parsedEdit->block, block);

    // ParseRequest reads the command, plus the bank and program that a request carries.
    const auto request = Sysex::ParseRequest(Sysex::BuildProgramRequest(0x25, 2, 9));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->command, Sysex::ProgramRequestCommand);
    EXPECT_EQ(request->bank, 2);
    EXPECT_EQ(request->program, 9);
}

// The 298-byte edit-buffer dump fails on its command rather than its size. The four framed bytes
// fail on length before any other check.
TEST(Sysex, MessagesThatAreNotTheKindSayWhy) {
    const Bytes program = Sysex::BuildProgramDump(0x25, 0, 0, Block(1));
    Bytes wrongMaker = program;
    wrongMaker[1] = 0x3E;
    Bytes noEnd = program;
    noEnd.back() = 0x00;
    // 150 bytes plus the F7 appended below make 151 bytes: a whole F0 ... F7 frame that is only
    // too short.
    const Bytes cut(program.begin(), program.begin() + 150);
    const struct {
        const char* name;
        Bytes message;
        const char* reason;
    } cases[] = {
        {"edit-buffer dump", Sysex::BuildEditBufferDump(0x25, Block(1)), "command 03 is not a program dump"},
        {"another maker", wrongMaker, "maker 3E is not the instrument's"},
        {"no final F7", noEnd, "not a whole F0 ... F7 message"},
        {"cut short", Joined(cut, {0xF7}), "program dump of 151 bytes, 300 expected"},
        {"four bytes", {0xF0, 0x01, 0x25, 0xF7}, "only 4 bytes"},
        {"empty", {}, "only 0 bytes"},
    };
    for (const auto& c : cases) {
        const auto parsed = Sysex::ParseProgramDump(c.message);
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_EQ(parsed.reason, c.reason) << c.name;
    }
    // ParseRequest refuses the global dump command 0F. An identity reply with nothing after its 06
    // 02 bytes is refused because of its length.
    EXPECT_EQ(Sysex::ParseRequest(Sysex::BuildGlobalDump(0x25, Bytes{})).reason, "command 0F is not a request");
    EXPECT_EQ(Sysex::ParseIdentityReply(Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7}).reason,
              "identity reply of 6 bytes");
    EXPECT_TRUE(Sysex::IsDeviceInquiry(Sysex::DeviceInquiry()));
    // An inquiry needs 01 at byte 4, so a message with 02 there is not one.
    EXPECT_FALSE(Sysex::IsDeviceInquiry(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0xF7}));
}
}
