/*
 * Feeds 400 seeded random files to every file reader in turn, with the keyboard model and fake
 * outlets in place. After each round it checks that all banks, sent programs and snapshots still
 * pass OK, and that every library program sits in the list of its own category.
 */
#include <gtest/gtest.h>

#include <random>

#include "FileFakes.h"
#include "core/SentDumps.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"
#include "support/SharedState.h"

using namespace FileFormats;
using SharedState::Banks;

// Seeded random files built from the pieces the readers look for: every reader
// either takes whole 256-byte programs or changes nothing.
using RandomFiles = SharedStateTest;

TEST_F(RandomFiles, ReadersKeepMemoryWholeOnRandomFiles) {
    InstrumentModel::Current = InstrumentModel::ModelKeyboard;
    Session::BuildSysexHeader(0x27);
    FakeLibrary library;
    FakeSnapshots snapshots;
    FakeNotices notices;
    FakePrograms programs;
    // Any question the readers put to the notices outlet gets the answer 1.
    notices.answer = 1;
    Outlets::Library.Set(&library);
    Outlets::Snapshots.Set(&snapshots);
    Outlets::Messages.Set(&notices);
    Outlets::FilePrograms.Set(&programs);
    LoadBankData();

    const std::vector<Bytes> pieces = {
        ToBytes(DataStart), ToBytes(DataEnd), ToBytes(LibrStart), ToBytes(LibrEnd), {0xF0}, {0xF7},
        SentDumps::Format_Zuziv_Program(MakeProgram(1, 40), 0, 3), SentDumps::Format_Zuziv_Program_Edit(MakeProgram(2)),
        MakeProgram(3, 250).GetData(), Bytes(300, 0x41), Bytes(1001, 0x7F),
    };
    // The fixed seed makes every round the same on each run, so a round number reported by
    // SCOPED_TRACE can be replayed.
    std::mt19937 random(20261213);
    for (int round = 0; round < 400; ++round) {
        Bytes data;
        // Each file has 0 to 7 parts, and a part is either a whole piece or up to 299 random
        // bytes, so markers and dumps turn up cut, doubled or out of order.
        const int parts = static_cast<int>(random() % 8);
        for (int p = 0; p < parts; ++p) {
            if (random() % 2) {
                data = data + pieces[random() % pieces.size()];
            } else {
                const std::size_t noise = random() % 300;
                for (std::size_t i = 0; i < noise; ++i) data.push_back(static_cast<std::uint8_t>(random()));
            }
        }
        SCOPED_TRACE(round);
        Load_Zuziv_All(data);
        LoadBankData(data);
        // The target bank is drawn from 0 to 2 by the same generator.
        Load_Program_Bank(data, static_cast<int>(random() % 3));
        Filter_Program_Single(data);
        Load_ProgramLibrary(data);
        Load_ProgramSnaps(data);
        Read_Sequence_Templates(data);
        for (const auto& bank : Banks)
            for (const auto& program : bank) ASSERT_TRUE(program.OK());
        for (const auto& sent : programs.sent) ASSERT_TRUE(sent.OK());
        for (const auto& snapshot : snapshots.list) ASSERT_TRUE(snapshot.OK());
        for (int c = 0; c < 32; ++c)
            for (const auto& program : library.programs[static_cast<std::size_t>(c)]) ASSERT_EQ(program.Cat(), c);
    }
}
