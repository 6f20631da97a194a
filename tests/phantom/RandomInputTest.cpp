// Seeded random bank files and path lists: the readers take whole programs or
// change nothing, and a path list written again reads back the same paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/SentDumps.h"
#include "files/BankFile.h"
#include "files/FileFakes.h"
#include "phantom/OfflineBanks.h"
#include "support/SharedState.h"

namespace {
// Resets the offline banks on both sides of each test, inside the shared-state setup and teardown,
// so bank 0 and its changed flag start from a known state. The sysex header is built for the
// desktop model before any dump is formatted or read.
class RandomOfflineInput : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        OfflineBanks::Reset();
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
    }
    void TearDown() override {
        OfflineBanks::Reset();
        SharedStateTest::TearDown();
    }
};
}

TEST_F(RandomOfflineInput, BankFilesLoadWholeProgramsOrNothing) {
    const std::vector<Bytes> messages = {
        SentDumps::Format_Zuziv_Program(MakeProgram(1, 3, "Random"), 1, 9), SentDumps::Format_Zuziv_Program_Edit(MakeProgram(2)),
        {0xF0, 0xF7}, Bytes{0xF0} + Bytes(298, 0x7F) + Bytes{0xF7}, Bytes{0xF0} + Bytes(400, 0x11) + Bytes{0xF7},
    };
    // Counts sit on and beside 128 and 256, the only counts that can load; 0 and 1 cover an empty
    // file and a lone message.
    const std::size_t counts[] = {0, 1, 127, 128, 129, 255, 256, 257};
    // A fixed seed draws the same 300 files on every run, and SCOPED_TRACE names the failing
    // round.
    std::mt19937 random(20260307);
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::size_t count = counts[random() % std::size(counts)];
        Bytes data;
        for (std::size_t m = 0; m < count; ++m) {
            if (random() % 4 == 0)  // noise between messages, without the two bytes that start and end them
                for (std::size_t n = random() % 20; n > 0; --n) data.push_back(static_cast<std::uint8_t>(random() % 0x70));
            const Bytes& message = messages[random() % messages.size()];
            data.insert(data.end(), message.begin(), message.end());
        }
        // The flag is set before the load so a success can be seen clearing it, while a failure
        // must leave both the flag and the whole bank as they were.
        const auto before = OfflineBanks::Banks[0];
        OfflineBanks::ChangedBanks[0] = true;
        const bool bank = static_cast<bool>(OfflineBanks::Load_Phantom_Bank(data, 0, "/random.m_b"));
        // 128 messages (or 256) of which one at least is a program dump.
        const auto blocks = FileFormats::Split_Bank_File(data);
        // The file splitter serves as the oracle: the load must succeed exactly when the splitter
        // accepts the file and at least one block is non-empty.
        ASSERT_EQ(bank, blocks && std::ranges::any_of(*blocks, [](const Bytes& b) { return !b.empty(); }));
        if (count != 128 && count != 256) {
            ASSERT_FALSE(bank);
        }
        ASSERT_EQ(OfflineBanks::ChangedBanks[0], !bank);
        if (!bank) {
            ASSERT_TRUE(OfflineBanks::Banks[0] == before);
        }
        loaded += bank;
        // Whatever happened, no slot holds a partly read program: each slot is empty or passes
        // OK().
        for (const auto& program : OfflineBanks::Banks[0]) ASSERT_TRUE(program.Data().empty() || program.OK());
    }
    // Guards against a reader that passes only by rejecting everything.
    EXPECT_GT(loaded, 0);
}

TEST_F(RandomOfflineInput, PathListsReadBackTheirPaths) {
    // The fragments mix paths, all three line endings, spaces, an empty piece and bytes above
    // 0x7F.
    const std::string fragments[] = {"/banks/a.m_b", "C:\\x\\b.syx", "\n", "\r", "\r\n", " ", "", "\xE9t\xE9.m_b"};
    std::mt19937 random(20260308);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::string text;
        for (std::size_t n = random() % 250; n > 0; --n) text += fragments[random() % std::size(fragments)];
        const auto paths = OfflineBanks::ReadPathList(text);
        ASSERT_LE(paths.size(), 100u);
        std::array<OfflineBanks::BankRow, OfflineBanks::BankRows> rows{};
        std::vector<std::string> kept;
        for (std::size_t row = 0; row < paths.size(); ++row) {
            ASSERT_EQ(paths[row].find_first_of("\r\n"), std::string::npos);
            rows[row].path = paths[row];
            // Empty rows are not expected back, so the list written and then read again must equal
            // the non-empty paths in their order.
            if (!paths[row].empty()) kept.push_back(paths[row]);
        }
        ASSERT_EQ(OfflineBanks::ReadPathList(OfflineBanks::WritePathList(rows)), kept);
    }
}
