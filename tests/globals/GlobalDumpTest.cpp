// Global dumps: whole ones of both models, damaged ones, random bytes.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "GlobalsFixture.h"
#include "globals/GlobalDump.h"
#include "midi/Channel.h"

namespace {
using GlobalSettings::Values;
using Dump = GlobalsTest;

// Values 12, 55, 5, 3, 2, 1, 1, 0, 1, 1, 16, 255, 0, 2, 1, 0, 3.
const Bytes DesktopDump = {0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0x07, 0x03, 0x05, 0x00, 0x03, 0x00, 0x02,
                           0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01,
                           0x0F, 0x0F, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0xF7};
// Values 24, 0, 16, 2, 1, 3, 0, 1, 1, 6, 1, 0, 2, 3, 5, 1, 255.
const Bytes KeyboardDump = {0xF0, 0x01, 0x27, 0x0F, 0x08, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01,
                            0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x06, 0x00, 0x01, 0x00,
                            0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x05, 0x00, 0x01, 0x00, 0x0F, 0x0F, 0xF7};

// Copies the leading count entries of Values so they can be compared with an expected list. The
// count must not exceed Values.size(); the callers keep this because a decoded dump holds at most
// 17 values.
std::vector<int> FirstValues(std::size_t count) { return {Values.begin(), Values.begin() + count}; }

// The global index of each control the window was shown, in order.
std::vector<int> ShownIndices(const RecordingView& view) {
    // Each recorded slider, item or tick line begins with its kind and then the control's index. A
    // "setup" line carries an item number in that place instead, so it is skipped. A line with no
    // number after its kind would leave index at -1.
    std::vector<int> indices;
    for (const auto& line : view.shown) {
        std::istringstream words(line);
        std::string kind;
        int index = -1;
        words >> kind >> index;
        if (kind != "setup") indices.push_back(index);
    }
    return indices;
}

TEST_F(Dump, DesktopDumpFillsTheValuesAndTheOpenDesktopWindow) {
    Model(InstrumentModel::ModelDesktop);
    OpenWindow();
    // With the MIDI setup window marked open, taking the dump also records a "setup" line carrying
    // the channel item.
    MidiMessages::MidiSetupOpen = 1;
    PlayedNotes::MidiChannel = 9;
    Values[17] = 3;
    Values[20] = 7;

    const auto result = GlobalSettings::TakeDump(DesktopDump);

    EXPECT_TRUE(result.Whole()) << result.reason;
    EXPECT_EQ(FirstValues(17), (std::vector<int>{12, 55, 5, 3, 2, 1, 1, 0, 1, 1, 16, 255, 0, 2, 1, 0, 3}));
    // The dump carries indices 0 to 16 only, so 17 and 20 keep what the test set.
    EXPECT_EQ(Values[17], 3);
    EXPECT_EQ(Values[20], 7);
    // A slider line gives the value and then its text less the slider's offset (12 - 12 = 0, 55 -
    // 50 = 5). The setup line follows the channel's item line, and the Desktop window stops at
    // index 9.
    EXPECT_EQ(view.shown, (std::vector<std::string>{"slider 0 12 0", "slider 1 55 5", "item 2 5", "setup 5",
                                                    "item 3 3", "item 4 2", "item 5 1", "tick 6 on",
                                                    "tick 7 off", "item 8 1", "item 9 1"}));
    // The editor's channel is the dump's channel item less one: item 5 gives 4.
    EXPECT_EQ(PlayedNotes::MidiChannel, 4);
    // Taking a dump only fills values and the view; nothing goes back to the instrument, and the
    // send guard is not left set.
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_F(Dump, KeyboardDumpFillsEveryKeyboardControlVelocityCurveAndBalanceFromBefore) {
    Model(InstrumentModel::ModelKeyboard);
    OpenWindow();
    Values[17] = 2;
    Values[20] = 20;

    const auto result = GlobalSettings::TakeDump(KeyboardDump);

    EXPECT_TRUE(result.Whole()) << result.reason;
    // The last decoded value, 255, reaches above 127, which takes a high byte in the pair.
    EXPECT_EQ(FirstValues(17), (std::vector<int>{24, 0, 16, 2, 1, 3, 0, 1, 1, 6, 1, 0, 2, 3, 5, 1, 255}));
    // The Keyboard window also shows 17 and 20 from Values set before the dump, and slider 20 has
    // an offset of 14: 20 - 14 = 6.
    EXPECT_EQ(view.shown,
              (std::vector<std::string>{"slider 0 24 12", "slider 1 0 -50", "item 2 16", "item 3 2", "item 4 1",
                                        "item 5 3", "tick 6 off", "tick 7 on", "item 8 1", "item 9 6",
                                        "tick 10 on", "item 11 0", "item 12 2", "item 13 3", "item 14 5",
                                        "tick 15 on", "item 16 255", "item 17 2", "slider 20 20 6"}));
    // Channel item 16 gives editor channel 15.
    EXPECT_EQ(PlayedNotes::MidiChannel, 15);
    EXPECT_TRUE(port.sent.empty());
}

// The cases cross each dump with the other model's window. Model 0 picks no window at all, yet the
// dump is still taken whole.
TEST_F(Dump, TheChosenModelPicksTheWindowNotTheDumpsDeviceByte) {
    const std::vector<int> desktopWindow = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> keyboardWindow = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};
    const struct {
        int model;
        const Bytes& dump;
        std::vector<int> shown;
    } cases[] = {
        {InstrumentModel::ModelDesktop, KeyboardDump, desktopWindow},
        {InstrumentModel::ModelKeyboard, DesktopDump, keyboardWindow},
        {0, DesktopDump, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // SetUp runs once for the whole loop, so each case restores the values, re-points the
        // outlet at the view and clears what it recorded.
        GlobalSettings::Reset();
        Outlets::GlobalsWindow.Set(&view);
        view.shown.clear();
        Model(c.model);
        OpenWindow();
        EXPECT_TRUE(GlobalSettings::TakeDump(c.dump).Whole());
        // Value 0 is the byte at offset 4 plus 16 times the byte at offset 5, whichever device
        // byte the dump carries.
        EXPECT_EQ(Values[0], c.dump[4] + 16 * c.dump[5]);
        EXPECT_EQ(ShownIndices(view), c.shown);
    }
}

TEST_F(Dump, WithNoWindowOpenOnlyTheValuesChange) {
    Model(InstrumentModel::ModelDesktop);
    MidiMessages::MidiSetupOpen = 1;
    PlayedNotes::MidiChannel = 9;
    EXPECT_TRUE(GlobalSettings::TakeDump(DesktopDump).Whole());
    EXPECT_EQ(Values[2], 5);
    EXPECT_TRUE(view.shown.empty());
    // Unlike the open-window case, the editor's channel stays at 9 even though the setup window is
    // marked open.
    EXPECT_EQ(PlayedNotes::MidiChannel, 9);
}

TEST_F(Dump, DamagedDumpsGiveOnlyTheirCompletePairsAndSayWhy) {
    // Marks entries that TakeDump must leave alone.
    constexpr int Untouched = 999;
    Bytes noEnd = DesktopDump;
    // Keeps all 39 bytes, so all 17 pairs decode and only the end byte is missing.
    noEnd.back() = 0x00;
    Bytes endTakesLastHalf = DesktopDump;  // 38 bytes: F7 where value 16's upper nibble belongs
    // Erasing the byte before F7 leaves 33 bytes between the header and F7. That makes 16 whole
    // pairs and one byte left over.
    endTakesLastHalf.erase(endTakesLastHalf.end() - 2);
    Bytes longer = DesktopDump;
    // Two data bytes before F7 make 41 bytes. The 17 expected pairs still decode, and the length
    // becomes the reason.
    longer.insert(longer.end() - 1, {0x01, 0x02});
    Bytes statusInside = DesktopDump;
    // Offset 9 is the high byte of value 2, whose pair sits at 4 + 2 * 2 = 8 and 9. Only values 0
    // and 1 are complete before the status byte stops decoding.
    statusInside[9] = 0x90;

    const struct {
        const char* name;
        Bytes message;
        bool header;
        std::vector<int> values;
        std::string reason;
    } cases[] = {
        {"two values", {0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0x05, 0x00, 0xF7}, true, {12, 5}, "2 of 17 values"},
        {"odd count", {0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0x05, 0xF7}, true, {12}, "odd number of value bytes"},
        {"end byte in the last pair", endTakesLastHalf, true,
         {12, 55, 5, 3, 2, 1, 1, 0, 1, 1, 16, 255, 0, 2, 1, 0}, "odd number of value bytes"},
        {"header and end only", {0xF0, 0x01, 0x27, 0x0F, 0xF7}, true, {}, "0 of 17 values"},
        {"no end byte", noEnd, true, {12, 55, 5, 3, 2, 1, 1, 0, 1, 1, 16, 255, 0, 2, 1, 0, 3}, "no end byte F7"},
        {"cut off", {0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0x05}, true, {12}, "no end byte F7"},
        {"header only", {0xF0, 0x01, 0x25, 0x0F}, true, {}, "no end byte F7"},
        {"end byte inside", {0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0xF7, 0x05, 0x00, 0xF7}, true, {12},
         "byte F7 at offset 6 is no data byte"},
        {"status byte inside", statusInside, true, {12, 55}, "byte 90 at offset 9 is no data byte"},
        {"longer", longer, true, {12, 55, 5, 3, 2, 1, 1, 0, 1, 1, 16, 255, 0, 2, 1, 0, 3}, "41 bytes, 39 expected"},
        {"empty", {}, false, {}, "shorter than a header (0 bytes)"},
        {"three bytes", {0xF0, 0x01, 0x25}, false, {}, "shorter than a header (3 bytes)"},
        {"request", {0xF0, 0x01, 0x25, 0x0E, 0xF7}, false, {}, "not a global dump"},
        {"other maker", {0xF0, 0x3E, 0x25, 0x0F, 0x0C, 0x00, 0xF7}, false, {}, "not a global dump"},
        {"other device", {0xF0, 0x01, 0x26, 0x0F, 0x0C, 0x00, 0xF7}, false, {}, "not a global dump"},
        {"no start byte", {0x00, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0xF7}, false, {}, "not a global dump"},
    };
    // The Desktop model and an open window apply to every case, so the view shows what each case
    // does to it.
    Model(InstrumentModel::ModelDesktop);
    OpenWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Values.fill(Untouched);
        view.shown.clear();
        // A buffer of exactly the message's size, so a read past its end is caught.
        const Bytes message(c.message.begin(), c.message.end());

        const auto result = GlobalSettings::TakeDump(message);

        // A header is recognised only from its first four bytes. A request code, another maker or
        // device byte, no start byte, or fewer than four bytes give no header and no values.
        EXPECT_EQ(result.header, c.header);
        EXPECT_EQ(result.values, c.values);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_FALSE(result.Whole());
        // TakeDump writes exactly the decoded prefix into Values. The ASSERT stops the loop at the
        // first later index that was written.
        EXPECT_EQ(FirstValues(c.values.size()), c.values);
        for (std::size_t i = c.values.size(); i < Values.size(); ++i) ASSERT_EQ(Values[i], Untouched) << i;
        // A dump is shown whatever it held; something else is not.
        EXPECT_EQ(view.shown.empty(), !c.header);
    }
}

TEST_F(Dump, RandomBytesDecodeOnlyDataPairsInsideTheMessage) {
    // A fixed seed, so a failing round repeats on every run.
    std::mt19937 random(20240611);
    // Two whole headers, one cut after three bytes, and none.
    const Bytes headers[] = {{0xF0, 0x01, 0x25, 0x0F}, {0xF0, 0x01, 0x27, 0x0F}, {0xF0, 0x01, 0x25}, {}};
    int whole = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes built = headers[random() % std::size(headers)];
        // A quarter have the length of a whole dump's values.
        const std::size_t length = random() % 4 == 0 ? 34 : random() % 48;
        for (std::size_t i = 0; i < length; ++i) {
            // About 1 byte in 40 is F7 and 1 in 40 is any byte, including status bytes. The rest
            // are values 0 to 15, which are data bytes.
            const unsigned pick = random() % 40;
            built.push_back(static_cast<std::uint8_t>(pick == 0 ? 0xF7 : pick == 1 ? random() % 256 : random() % 16));
        }
        // Half of the messages end with F7.
        if (random() % 2) built.push_back(0xF7);
        const Bytes message(built.begin(), built.end());
        SCOPED_TRACE(round);

        // Decode is called directly, so Values and the view are not involved; only the result is
        // checked.
        const auto result = GlobalDump::Decode(message);

        ASSERT_LE(result.values.size(), 17u);
        if (!result.header) {
            ASSERT_TRUE(result.values.empty());
        }
        // Runs only when a value was decoded, and then the message is not empty, so message.back()
        // is valid.
        for (std::size_t n = 0; n < result.values.size(); ++n) {
            const std::size_t low = 4 + 2 * n;
            // Each pair must end before a trailing F7. For n = 16 in a whole dump, low is 36, and
            // 37 < 39 - 1.
            ASSERT_LT(low + 1, message.size() - (message.back() == 0xF7 ? 1 : 0));
            ASSERT_LE(message[low], 0x7F);
            ASSERT_LE(message[low + 1], 0x7F);
            ASSERT_EQ(result.values[n], message[low] + 16 * message[low + 1]);
        }
        if (result.Whole()) {
            ++whole;
            // A whole result needs exactly 39 bytes, that is header, 17 pairs and F7, which only
            // the 34-byte quarter with a full header and F7 can give.
            ASSERT_EQ(message.size(), 39u);
            ASSERT_EQ(result.values.size(), 17u);
        }
    }
    // Makes sure the random rounds reached the whole-dump branch at least once.
    EXPECT_GT(whole, 0);
}
}
