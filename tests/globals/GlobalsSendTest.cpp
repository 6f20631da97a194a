// What leaves for the instrument when a global value is changed in the editor.
#include <gtest/gtest.h>

#include "GlobalsFixture.h"
#include "midi/Channel.h"

namespace {
using GlobalSettings::Values;
using Send = GlobalsTest;
// Marks an index a model does not send, and a wire that is not one NRPN.
constexpr int None = -1;

// The NRPN number of four controllers 99, 98, 6, 38 on one status byte, or None
// for anything else.
int NrpnNumber(const Wire& wire, std::uint8_t status) {
    // Exactly four messages make up one full NRPN; anything else gives None.
    if (wire.size() != 4) return None;
    const std::uint8_t controllers[] = {99, 98, 6, 38};
    for (std::size_t i = 0; i < 4; ++i)
        if (wire[i].size() != 3 || wire[i][0] != status || wire[i][1] != controllers[i]) return None;
    // Controllers 99 and 98 are the high and low 7-bit halves of the number: {99, 3} and {98, 1}
    // give 3 * 128 + 1 = 385.
    return wire[0][2] * 128 + wire[1][2];
}

// Every index from 0 to 21 is set to index + 1 with the editor on channel 3, and the value is
// always stored. Where the table has a number, it goes out as one NRPN on status 0xB3 and is
// echoed unchanged to the virtual source. The tables are the receive tables read the other way, so
// Desktop index 21 goes out as 392.
TEST_F(Send, EachGlobalIndexGoesOutAsItsModelsNumber) {
    // Index 0-21; None where the model sends nothing.
    const int desktop[] = {384, 385, 386, 388, 390, 391, 394, 395, 405, 406, None,
                           None, None, None, 396, None, None, None, None, None, 403, 392};
    const int keyboard[] = {384, 385, 386, 388, 390, 391, 394, 395, 406, 387, 389,
                            400, 404, 397, 396, 393, 399, 398, None, None, 403, None};
    const struct {
        const char* model;
        void (*change)(int, int);
        const int* numbers;
    } models[] = {{"Desktop", GlobalSettings::SetDesktopValue, desktop},
                  {"Keyboard", GlobalSettings::SetKeyboardValue, keyboard}};
    PlayedNotes::MidiChannel = 3;
    for (const auto& model : models) {
        for (int index = 0; index <= 21; ++index) {
            SCOPED_TRACE(std::string(model.model) + " index " + std::to_string(index));
            port.sent.clear();
            // Adding one means no value is 0 and each index has a value of its own.
            const int value = index + 1;
            model.change(index, value);
            EXPECT_EQ(Values[static_cast<std::size_t>(index)], value);
            const Wire wire = port.ToInstrument();
            // Stored but not sent, as for Desktop indices 10 to 13.
            if (model.numbers[index] == None) {
                EXPECT_TRUE(wire.empty());
                continue;
            }
            EXPECT_EQ(NrpnNumber(wire, 0xB3), model.numbers[index]);
            // Data entry controllers 6 and 38 carry the value's halves, so 22 goes out as 0 and
            // 22.
            EXPECT_EQ(wire[2][2] * 128 + wire[3][2], value);
            EXPECT_EQ(port.ToVirtualSource(), wire);
        }
    }
    // No window was opened, so nothing is shown.
    EXPECT_TRUE(view.shown.empty());
}

// The status is 0xB0 plus the editor channel, so channel 15 gives 0xBF. 255 goes out as data 1 and
// 127, because 1 * 128 + 127 = 255. Setting Desktop index 2, the channel, does not move the editor
// channel.
TEST_F(Send, ChangesGoOutAsExactBytesOnTheEditorsChannel) {
    const struct {
        void (*change)(int, int);
        int channel, index, value;
        Wire wire;
    } cases[] = {
        // Master Fine Tune to 55.
        {GlobalSettings::SetDesktopValue, 0, 1, 55, {{0xB0, 99, 3}, {0xB0, 98, 1}, {0xB0, 6, 0}, {0xB0, 38, 55}}},
        // Desktop "Mono" and "MIDI Thru".
        {GlobalSettings::SetDesktopValue, 0, 8, 1, {{0xB0, 99, 3}, {0xB0, 98, 21}, {0xB0, 6, 0}, {0xB0, 38, 1}}},
        {GlobalSettings::SetDesktopValue, 0, 9, 1, {{0xB0, 99, 3}, {0xB0, 98, 22}, {0xB0, 6, 0}, {0xB0, 38, 1}}},
        // The Desktop channel is an ordinary global NRPN on the channel so far.
        {GlobalSettings::SetDesktopValue, 6, 2, 3, {{0xB6, 99, 3}, {0xB6, 98, 2}, {0xB6, 6, 0}, {0xB6, 38, 3}}},
        // Keyboard Balance Tweak to 28, Local Control off.
        {GlobalSettings::SetKeyboardValue, 15, 20, 28,
         {{0xBF, 99, 3}, {0xBF, 98, 19}, {0xBF, 6, 0}, {0xBF, 38, 28}}},
        {GlobalSettings::SetKeyboardValue, 1, 10, 0, {{0xB1, 99, 3}, {0xB1, 98, 5}, {0xB1, 6, 0}, {0xB1, 38, 0}}},
        // A value above 127 needs the upper data byte.
        {GlobalSettings::SetKeyboardValue, 0, 16, 255,
         {{0xB0, 99, 3}, {0xB0, 98, 15}, {0xB0, 6, 1}, {0xB0, 38, 127}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        port.sent.clear();
        PlayedNotes::MidiChannel = c.channel;
        c.change(c.index, c.value);
        EXPECT_EQ(port.ToInstrument(), c.wire);
        EXPECT_EQ(PlayedNotes::MidiChannel, c.channel);
    }
}

// Under the guard both Set routines only store. SetMidiChan(5) neither sends nor moves the editor
// channel, which stays 0.
TEST_F(Send, WithTheGuardSetValuesAreStoredAndNothingIsSent) {
    OpenWindow();
    {
        const Session::SuppressSending guard;
        GlobalSettings::SetDesktopValue(1, 55);
        GlobalSettings::SetKeyboardValue(20, 28);
        GlobalSettings::SetMidiChan(5);
    }
    EXPECT_EQ(Values[1], 55);
    EXPECT_EQ(Values[20], 28);
    EXPECT_TRUE(port.sent.empty());
    EXPECT_EQ(PlayedNotes::MidiChannel, 0);
    // The Keyboard routine shows a guarded value in the open window; the Desktop one does not.
    EXPECT_EQ(view.shown, std::vector<std::string>{"slider 20 28 14"});
}

// Both routines ignore -1 and indices of 51 or more: nothing is stored, every value stays 0, and
// nothing goes out.
TEST_F(Send, IndicesOutsideTheValuesAreSkipped) {
    for (const int index : {-1, 51, 1000}) {
        GlobalSettings::SetDesktopValue(index, 1);
        GlobalSettings::SetKeyboardValue(index, 1);
    }
    EXPECT_TRUE(port.sent.empty());
    for (const int value : Values) EXPECT_EQ(value, 0);
}

// SetMidiChan first sends the full NRPN 386 (3 * 128 + 2) with the new channel, on the old
// channel's status. It then sends only data entry 6 and 38 on each of the 16 channels, 36 messages
// in all. The editor channel becomes the new channel minus one, or 0 when the new channel is 0
// ("all channels") or 1.
TEST_F(Send, KeyboardChannelGoesOutOnTheOldChannelThenOnAllSixteen) {
    const struct {
        int before, channel, oldStatus, after;
    } cases[] = {
        {2, 0, 0xB2, 0},   // all channels
        {0, 16, 0xB0, 15},
        {15, 5, 0xBF, 4},
        {4, 1, 0xB4, 0},
    };
    Values[2] = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        port.sent.clear();
        host.editorStatus.clear();
        PlayedNotes::MidiChannel = c.before;
        const auto channel = static_cast<std::uint8_t>(c.channel);
        const auto old = static_cast<std::uint8_t>(c.oldStatus);
        Wire expected = {{old, 99, 3}, {old, 98, 2}, {old, 6, 0}, {old, 38, channel}};
        for (std::uint8_t status = 0xB0; status <= 0xBF; ++status) {
            expected.push_back({status, 6, 0});
            expected.push_back({status, 38, channel});
        }

        GlobalSettings::SetMidiChan(c.channel);

        EXPECT_EQ(port.ToInstrument(), expected);
        EXPECT_EQ(port.ToVirtualSource(), expected);
        EXPECT_EQ(PlayedNotes::MidiChannel, c.after);
        EXPECT_TRUE(host.editorStatus.empty());
    }
    // SetMidiChan leaves the stored channel at 9 and shows nothing.
    EXPECT_EQ(Values[2], 9);
    EXPECT_TRUE(view.shown.empty());
}

// Channels outside 0 to 16 send nothing and keep the editor channel at 7.
TEST_F(Send, KeyboardChannelOutsideThePopUpSendsNothing) {
    PlayedNotes::MidiChannel = 7;
    for (const int channel : {-1, 17, 128}) GlobalSettings::SetMidiChan(channel);
    EXPECT_TRUE(port.sent.empty());
    EXPECT_EQ(PlayedNotes::MidiChannel, 7);
}
}
