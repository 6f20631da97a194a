// The bank file on a list of programs: exact bytes, the round trip, and which
// files count as a bank.
#include <gtest/gtest.h>

#include "core/SentDumps.h"
#include "files/BankFile.h"
#include "files/FileFakes.h"
#include "support/SharedState.h"

using namespace FileFormats;

namespace {
// Builds a desktop sysex header before each test. Format_Bank_File takes each dump's model byte
// from it, as the keyboard test below shows.
class BankFile : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
    }
    // 128 programs whose seeds start at seed times 128, so two calls with different seeds share no
    // program.
    static std::vector<Zuziv_program> Programs(int seed = 0) {
        std::vector<Zuziv_program> programs;
        for (int slot = 0; slot < 128; ++slot) programs.push_back(MakeProgram(seed * 128 + slot, slot % 24, "Slot " + std::to_string(slot)));
        return programs;
    }
    // The raw data of each program, in the form Split_Bank_File gives back.
    static std::vector<Bytes> Blocks(const std::vector<Zuziv_program>& programs) {
        std::vector<Bytes> blocks;
        for (const auto& program : programs) blocks.push_back(program.GetData());
        return blocks;
    }
    // Messages one after the other.
    static Bytes Join(const std::vector<Bytes>& messages) {
        Bytes file;
        for (const auto& message : messages) file.insert(file.end(), message.begin(), message.end());
        return file;
    }
};
}

// A bank file is 128 dumps of 300 bytes, 38400 bytes in all.
TEST_F(BankFile, EveryDumpHoldsItsSlotAtThreeHundredTimesTheSlot) {
    const auto programs = Programs();
    const Bytes file = Format_Bank_File(programs, 0);
    ASSERT_EQ(file.size(), 38400u);
    for (std::size_t slot = 0; slot < 128; ++slot) {
        const std::size_t at = 300 * slot;
        const Bytes head(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + 6));
        // Each dump starts with F0, the maker and model bytes, 02, the bank byte and the slot.
        EXPECT_EQ(head, (Bytes{0xF0, 0x01, 0x25, 0x02, 0x00, static_cast<std::uint8_t>(slot)})) << "slot " << slot;
        EXPECT_EQ(file[at + 299], 0xF7) << "slot " << slot;
        // Every byte of these blocks is below 0x80: each group is a zero
        // header and then its data bytes (36 of seven, a last one of four).
        const Bytes block = programs[slot].GetData();
        std::size_t packed = at + 6;
        for (std::size_t from = 0; from < 256; from += 7) {
            EXPECT_EQ(file[packed++], 0x00) << "slot " << slot << " group at " << from;
            for (std::size_t i = from; i < std::min<std::size_t>(from + 7, 256); ++i)
                ASSERT_EQ(file[packed++], block[i]) << "slot " << slot << " byte " << i;
        }
        // 256 bytes in groups of seven make 37 groups. So 6 header bytes, 37 group headers and 256
        // data bytes end at offset 299, where F7 closes the dump.
        EXPECT_EQ(packed, at + 299);
    }
}

// Rebuilding the header for the keyboard turns the model byte to 0x27. The bank given is byte 4 of
// each dump, and the last dump, at 300 times 127, has slot 127 at its byte 5.
TEST_F(BankFile, TheModelCodeAndBankByteAreTheOnesGiven) {
    Session::BuildSysexHeader(InstrumentModel::ModelKeyboard);
    const Bytes file = Format_Bank_File(Programs(), 2);
    EXPECT_EQ(file[2], 0x27);
    EXPECT_EQ(file[4], 0x02);
    EXPECT_EQ(file[300 * 127 + 5], 0x7F);
}

// Too few programs, too many, or a default-constructed one in any slot all give an empty file.
TEST_F(BankFile, OnlyAHundredAndTwentyEightWholeProgramsMakeAFile) {
    auto programs = Programs();
    EXPECT_TRUE(Format_Bank_File(std::span(programs).first(127), 0).empty());
    programs.push_back(MakeProgram(1));
    EXPECT_TRUE(Format_Bank_File(programs, 0).empty());
    programs.pop_back();
    programs[64] = Zuziv_program{};
    EXPECT_TRUE(Format_Bank_File(programs, 0).empty());
}

TEST_F(BankFile, RoundTripGivesBackEveryBlock) {
    const auto programs = Programs(3);
    const auto blocks = Split_Bank_File(Format_Bank_File(programs, 0));
    ASSERT_TRUE(blocks);
    EXPECT_EQ(*blocks, Blocks(programs));
}

// Only 128 or 256 messages make a bank; 256 still yields 128 blocks, and the first block is the
// first dump's data.
TEST_F(BankFile, WhichFilesHoldABank) {
    const Bytes dump = SentDumps::Format_Zuziv_Program(MakeProgram(5), 0, 0);
    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(MakeProgram(5));
    const Bytes shortMessage = {0xF0, 0x01, 0x25, 0xF7};
    const struct {
        const char* what;
        std::size_t count;
        bool bank;
    } counts[] = {{"none", 0, false},       {"127", 127, false}, {"128", 128, true},  {"129", 129, false},
                  {"255", 255, false},      {"256", 256, true},  {"257", 257, false}, {"1000", 1000, false}};
    for (const auto& c : counts) {
        const Bytes file = Join(std::vector<Bytes>(c.count, dump));
        const auto blocks = Split_Bank_File(file);
        ASSERT_EQ(blocks.has_value(), c.bank) << c.what;
        if (!c.bank) continue;
        EXPECT_EQ(blocks->size(), 128u) << c.what;
        EXPECT_EQ(blocks->front(), MakeProgram(5).GetData()) << c.what;
    }

    // Messages of other lengths count as messages but fill nothing.
    std::vector<Bytes> messages(128, dump);
    // The edit dump and the four-byte message each take a slot without filling it, so slot 4 after
    // them still holds a full block.
    messages[3] = edit;
    messages[9] = shortMessage;
    const auto mixed = Split_Bank_File(Join(messages));
    ASSERT_TRUE(mixed);
    EXPECT_TRUE((*mixed)[3].empty());
    EXPECT_TRUE((*mixed)[9].empty());
    EXPECT_EQ((*mixed)[4].size(), 256u);
}

// Slots come from the messages' order, whatever bank, program or model they
// name; a message that is no program dump leaves its slot empty.
TEST_F(BankFile, SlotsFollowTheMessagesAndOnlyProgramDumpsFillThem) {
    const auto programs = Programs(1);
    Bytes file;
    for (int slot = 0; slot < 128; ++slot) {
        // Bank 2 and slot numbers that run backwards show that the order of the messages, not
        // their headers, picks the slot.
        Bytes dump = SentDumps::Format_Zuziv_Program(programs[static_cast<std::size_t>(slot)], 2, 127 - slot);
        dump[2] = 0x27;                  // the other model
        if (slot == 5) dump[1] = 0x3E;   // another maker
        if (slot == 6) dump[3] = 0x10;   // another command
        // The stray bytes before each dump end in an F7 with no F0, so they form no message.
        file = file + Bytes{0x00, 0x41, 0xF7} + dump;
    }
    // The unfinished message must not count, since 129 messages would not make a bank.
    file = file + Bytes{0xF0, 0x01};  // an unfinished message at the end
    const auto blocks = Split_Bank_File(file);
    ASSERT_TRUE(blocks);
    auto expected = Blocks(programs);
    // Slots 5 and 6 carry another maker and another command, so they stay empty.
    expected[5].clear();
    expected[6].clear();
    EXPECT_EQ(*blocks, expected);
}
