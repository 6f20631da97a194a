/*
 * Checks Zuziv_program, a wrapper around a program's 256-byte block. Without a block it is not OK,
 * and its readers give empty or zero results. The name lives at bytes 184-199, padded or cut to 16
 * bytes, and the category at byte 117. Every copy into or out of a program is independent of its
 * source.
 */
#include <gtest/gtest.h>

#include "core/Zuziv_program.h"
#include "support/SharedState.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

Zuziv_program blankProgram() {
    Zuziv_program program;
    program.SetData(Bytes(256, 0));
    return program;
}
}

using ZuzivProgram = SharedStateTest;

TEST_F(ZuzivProgram, NewProgramIsNotOkAndReadsNothing) {
    Zuziv_program program;
    EXPECT_FALSE(program.OK());
    EXPECT_EQ(program.Name(), "");
    EXPECT_EQ(program.Cat(), 0);
    EXPECT_TRUE(program.Sequence1().empty());
    program.SetName("Lost");  // no block: nothing to write into
    EXPECT_TRUE(program.Data().empty());
}

TEST_F(ZuzivProgram, NamesArePaddedOrCutToSixteenBytes) {
    const struct {
        std::string given;
        std::string stored;
    } cases[] = {
        {"", std::string(16, ' ')},
        {"Bass", "Bass            "},
        {"A Twenty Char Name!!", "A Twenty Char Na"},
        {"Exactly16Bytes!!", "Exactly16Bytes!!"},
    };
    for (const auto& c : cases) {
        Zuziv_program program = blankProgram();
        program.SetName(c.given);
        EXPECT_EQ(program.Name(), c.stored) << c.given;
        // Only bytes 184-199 may change when the name is set.
        for (std::size_t i = 0; i < 256; ++i) {
            if (i >= 184 && i <= 199) continue;
            ASSERT_EQ(program.Byte(i), 0) << "byte " << i << " for " << c.given;
        }
    }
}

// The name field ends at 184+15 = 199. After the 15 letters, only the first byte of the two-byte
// character fits, and the name reads back with that byte alone.
TEST_F(ZuzivProgram, NameIsCutByteWiseInsideATwoByteCharacter) {
    Zuziv_program program = blankProgram();
    program.SetName("fifteen letters\xC3\xA9");  // é: its first byte lands at 199
    EXPECT_EQ(program.Byte(199), 0xC3);
    EXPECT_EQ(program.Name(), "fifteen letters\xC3");
}

TEST_F(ZuzivProgram, AccessorsReadTheirBytes) {
    Zuziv_program program = blankProgram();
    // BPM1 reads byte 91 and ClockDiv1 reads byte 92. Sequence1 gives the 64 bytes 120-183, which
    // cover all four 16-step sequences.
    program.SetByte(91, 120);
    program.SetByte(92, 3);
    for (std::size_t i = 120; i < 184; ++i) program.SetByte(i, static_cast<std::uint8_t>(i - 120));
    EXPECT_EQ(program.BPM1(), 120);
    EXPECT_EQ(program.ClockDiv1(), 3);
    const Bytes sequence = program.Sequence1();
    ASSERT_EQ(sequence.size(), 64u);
    EXPECT_EQ(sequence.front(), 0);
    EXPECT_EQ(sequence.back(), 63);
}

TEST_F(ZuzivProgram, CategoryNamesComeFromTheLibraryLabels) {
    ProgramLibrary::CatLabel[3] = "Bass";
    Zuziv_program program = blankProgram();
    program.SetCat(3);
    EXPECT_EQ(program.Cat(), 3);
    EXPECT_EQ(program.Byte(117), 3);
    EXPECT_EQ(ProgramLibrary::CategoryName(program.Cat()), "Bass");
    // Category 200 has no label, and indices outside 0-255 also give an empty name.
    program.SetCat(200);
    EXPECT_EQ(ProgramLibrary::CategoryName(program.Cat()), "");
    EXPECT_EQ(ProgramLibrary::CategoryName(256), "");
    EXPECT_EQ(ProgramLibrary::CategoryName(-1), "");
    EXPECT_TRUE(program.OK());
}

TEST_F(ZuzivProgram, SetCatOnAShortBlockAppendsAndStaysNotOk) {
    Zuziv_program program;
    program.SetData(Bytes{});
    // With an empty block, SetCat appends instead of writing at byte 117. That leaves one byte,
    // which is still not a valid block.
    program.SetCat(5);
    EXPECT_EQ(program.Data(), Bytes{5});
    EXPECT_FALSE(program.OK());
}

// Each way data moves (CopyFrom, SetData, GetData) must produce a separate block.
TEST_F(ZuzivProgram, CopiesNeverShareTheBlock) {
    Zuziv_program source = blankProgram();
    source.SetName("Source");
    Zuziv_program copy;
    copy.CopyFrom(source);
    copy.SetName("Copy");
    EXPECT_EQ(source.Name(), "Source          ");

    Bytes callerBuffer(256, 7);
    Zuziv_program fromBuffer;
    fromBuffer.SetData(callerBuffer);
    fromBuffer.SetByte(0, 99);
    EXPECT_EQ(callerBuffer[0], 7);

    Bytes handedOut = fromBuffer.GetData();
    handedOut[1] = 42;
    EXPECT_EQ(fromBuffer.Byte(1), 7);
}

TEST_F(ZuzivProgram, CopyOfAnEmptyProgramIsNotOk) {
    Zuziv_program empty;
    Zuziv_program target = blankProgram();
    // Copying from a program without a block replaces the target's block, so target stops being
    // OK.
    target.CopyFrom(empty);
    EXPECT_FALSE(target.OK());
}

TEST_F(ZuzivProgram, ByteAccessOutsideTheBlockIsIgnored) {
    Zuziv_program program = blankProgram();
    // Writes past the end neither grow the block nor land anywhere, and reads past the end give 0.
    program.SetByte(256, 1);
    program.SetByte(100000, 1);
    EXPECT_EQ(program.Data().size(), 256u);
    EXPECT_EQ(program.Byte(300), 0);
}

TEST_F(ZuzivProgram, InitializeWithoutAKnownModelChangesNothing) {
    Zuziv_program program = blankProgram();
    program.SetName("Kept");
    // 0x26 is neither 0x25 nor 0x27, so INITIALIZE must leave the block as it was.
    InstrumentModel::Current = 0x26;
    program.INITIALIZE();
    EXPECT_EQ(program.Name(), "Kept            ");
}

