/*
 * Tests the 82-byte sequence records: building one from a program, sending one as 64 step changes
 * over the recorded wire, filling the shared list from a bank or the edit buffer, sending one of
 * its rows, and reaching that list through TemplateList. A record holds a 16-byte space-padded
 * name, the 64 step bytes from block offsets 120 to 183, then block bytes 91 and 92. Each test
 * starts from the SeqTest edit buffer and a reset list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sequencer/SequencerFixture.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Builds a program with a full 256-byte block where byte i is (3i + seed) mod 128, so every byte
// is under 128; with seed 5, bytes 0 and 1 are 5 and 8.
Zuziv_program Whole(int seed) {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>((i * 3 + static_cast<std::size_t>(seed)) % 128);
    Zuziv_program program;
    program.SetData(block);
    return program;
}

using SeqTemplates = SeqTest;
}

TEST_F(SeqTemplates, RecordOfAProgram) {
    Zuziv_program program = Whole(0);
    program.SetName("Pad Sweep");
    for (std::size_t i = 0; i < 64; ++i) program.SetByte(120 + i, static_cast<std::uint8_t>(i * 2));
    program.SetByte(91, 200);  // bytes 91 and 92 go in as they are
    program.SetByte(92, 255);

    Bytes expected = Text("Pad Sweep       ");
    for (int i = 0; i < 64; ++i) expected.push_back(static_cast<std::uint8_t>(i * 2));
    expected.push_back(200);
    expected.push_back(255);
    EXPECT_EQ(SequenceTemplates::TemplateOf(program), expected);

    EXPECT_EQ(SequenceTemplates::TemplateOf(Zuziv_program{}), Bytes(82, 0)) << "a program without a block";
}

// 64 step changes in step order, limited to each track; bytes 80 and 81 and
// everything outside the steps stay as they were.
TEST_F(SeqTemplates, SendingChangesOnlyTheSteps) {
    // The step bytes are all 127, the highest value, and the last two bytes are non-zero, so both
    // the per-track limit and the untouched bytes 80 and 81 are exercised.
    Bytes record = Text("Anything        ");
    record.resize(80, 127);
    record.push_back(17);
    record.push_back(3);
    for (int model : {InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard}) {
        UseModel(model);
        wire.sent.clear();
        const Zuziv_program before = SharedState::EditBuffer;

        SequenceTemplates::SendTemplate(record);

        ASSERT_EQ(wire.sent.size(), 64u);
        for (int i = 0; i < 64; ++i) {
            // Track 1's steps go out as 127 while steps 16 onward are held to 126, each under the
            // NRPN number equal to its block offset 120 + i.
            EXPECT_EQ(wire.sent[static_cast<std::size_t>(i)], std::make_pair(120 + i, i < 16 ? 127 : 126))
                << "model " << model << " step " << i;
        }
        // Only the 64 step bytes may differ from the snapshot, so block bytes 91 and 92, which a
        // record reads, must stay as they were.
        for (std::size_t i = 0; i < 256; ++i) {
            if (i < 120 || i > 183) {
                ASSERT_EQ(SharedState::EditBuffer.Byte(i), before.Byte(i)) << i;
            }
        }
    }
}

// Whole(5) has a single 127 among offsets 120 to 183, at offset 126 in track 1, so no step is held
// to 126 and every step comes back unchanged.
TEST_F(SeqTemplates, AProgramsStepsComeBackThroughItsRecord) {
    Zuziv_program source = Whole(5);
    source.SetName("Arp Source");
    const Bytes record = SequenceTemplates::TemplateOf(source);
    SequenceTemplates::SendTemplate(record);

    EXPECT_EQ(SharedState::EditBuffer.Sequence1(), source.Sequence1());
    const Bytes back = SequenceTemplates::TemplateOf(SharedState::EditBuffer);
    EXPECT_EQ(Bytes(back.begin() + 16, back.begin() + 80), Bytes(record.begin() + 16, record.begin() + 80));

    wire.sent.clear();
    // Only an 82-byte record is sent; one byte short or one byte long sends nothing.
    SequenceTemplates::SendTemplate(Bytes(81, 0));
    SequenceTemplates::SendTemplate(Bytes(83, 0));
    EXPECT_TRUE(wire.sent.empty()) << "records of another size send nothing";
}

// Slot (b, s) gets Whole(128b + s). The list starts absent, a bank load replaces it whole, an
// unknown bank leaves it alone, and clearing leaves an existing empty list that later adds append
// to in order.
TEST_F(SeqTemplates, TheListFromABankTheEditBufferAndClear) {
    for (int bank = 0; bank < 3; ++bank)
        for (int slot = 0; slot < 128; ++slot) SharedState::Slot(bank, slot) = Whole(bank * 128 + slot);
    EXPECT_FALSE(SequenceTemplates::Templates.has_value());

    SequenceTemplates::AddEditBufferTemplate();
    SequenceTemplates::LoadBankTemplates(1);
    ASSERT_TRUE(SequenceTemplates::Templates.has_value());
    ASSERT_EQ(SequenceTemplates::Templates->size(), 128u) << "loading a bank drops what was added before";
    EXPECT_EQ(SequenceTemplates::Templates->at(5), SequenceTemplates::TemplateOf(SharedState::Slot(1, 5)));

    SequenceTemplates::LoadBankTemplates(3);
    EXPECT_EQ(SequenceTemplates::Templates->size(), 128u) << "no such bank";

    SequenceTemplates::ClearTemplates();
    EXPECT_TRUE(SequenceTemplates::Templates.has_value() && SequenceTemplates::Templates->empty());
    SequenceTemplates::AddEditBufferTemplate();
    SequenceTemplates::AddEditBufferTemplate();
    ASSERT_EQ(SequenceTemplates::Templates->size(), 2u);
    EXPECT_EQ(SequenceTemplates::Templates->at(1), SequenceTemplates::TemplateOf(SharedState::EditBuffer));
}

// A row is sent only when the list exists and the row is in range, so -1 and 2 fail for a two-row
// list. Sending row 1 twice repeats all 64 changes from offset 120, and its values 0 to 63 pass
// without limit.
TEST_F(SeqTemplates, SendingARowOfTheList) {
    wire.sent.clear();
    SequenceTemplates::SendTemplateRow(0);
    EXPECT_TRUE(wire.sent.empty()) << "no list yet";

    SequenceTemplates::Templates.emplace();
    Bytes record = Text("Row             ");
    for (int i = 0; i < 64; ++i) record.push_back(static_cast<std::uint8_t>(i));
    record.insert(record.end(), {0, 0});
    SequenceTemplates::Templates->push_back(Bytes(82, 1));
    SequenceTemplates::Templates->push_back(record);

    for (int row : {-1, 2}) SequenceTemplates::SendTemplateRow(row);
    EXPECT_TRUE(wire.sent.empty());
    SequenceTemplates::SendTemplateRow(1);
    SequenceTemplates::SendTemplateRow(1);
    ASSERT_EQ(wire.sent.size(), 128u) << "the same 64 changes twice";
    EXPECT_EQ(wire.sent[63], std::make_pair(183, 63));
    EXPECT_EQ(wire.sent[64], std::make_pair(120, 0));
}

// TemplateList works on the same shared list as the free functions: Replace shows up in Templates,
// and a clear leaves Exists true with no records.
TEST_F(SeqTemplates, TheFileSideSeesTheSameList) {
    SequenceTemplates::TemplateList list;
    EXPECT_FALSE(list.Exists());
    EXPECT_TRUE(list.Records().empty());

    const std::vector<Bytes> loaded = {Bytes(82, 7), Bytes(82, 9)};
    list.Replace(loaded);
    EXPECT_TRUE(list.Exists());
    EXPECT_EQ(list.Records(), loaded);
    EXPECT_EQ(*SequenceTemplates::Templates, loaded);

    SequenceTemplates::ClearTemplates();
    EXPECT_TRUE(list.Exists()) << "an empty list still exists";
    EXPECT_TRUE(list.Records().empty());
}
