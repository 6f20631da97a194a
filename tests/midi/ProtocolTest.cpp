// Dispatch of received System Exclusive, the identity reply, and the two text
// routines used around dumps.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "core/Session.h"
#include "params/ParameterRouting.h"

namespace {
using Protocol = MidiTest;

// Builds a System Exclusive message of the given length with its leading bytes replaced by head.
// For example, head {F0 01 25 02} with length 300 gives 300 bytes that start with those four.
Bytes message(std::initializer_list<std::uint8_t> head, std::size_t length) {
    Bytes bytes = SysexOfLength(length);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

TEST_F(Protocol, DispatchGoesByTheMessagesOwnDeviceAndCommandBytes) {
    // The Desktop is chosen, so the keyboard case shows that dispatch follows the message's own
    // device byte rather than the chosen model.
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    const struct {
        const char* name;
        Bytes message;
        std::string target;
    } cases[] = {
        {"Desktop program dump", message({0xF0, 0x01, 0x25, 0x02}, 300), "DK"},
        {"Desktop edit buffer", message({0xF0, 0x01, 0x25, 0x03}, 298), "DK"},
        {"Keyboard dump while the Desktop is chosen", message({0xF0, 0x01, 0x27, 0x03}, 298), "KB"},
        {"another maker byte", message({0xF0, 0x02, 0x25, 0x02}, 300), "DK"},
        {"global dump", message({0xF0, 0x01, 0x27, 0x0F}, 39), "Main"},
        {"unknown device", message({0xF0, 0x01, 0x26, 0x03}, 298), ""},
        {"unknown command", message({0xF0, 0x01, 0x25, 0x05}, 7), ""},
        {"too short to read the command", {0xF0, 0x01, 0x25}, ""},
        {"nothing but F0 F7", {0xF0, 0xF7}, ""},
    };
    for (const auto& c : cases) {
        // Calls are cleared for each case, so an empty list means this case alone dispatched
        // nothing.
        targets.calls.clear();
        InstrumentProtocol::DispatchSysex(c.message);
        if (c.target.empty()) {
            EXPECT_TRUE(targets.calls.empty()) << c.name;
        } else {
            ASSERT_EQ(targets.calls.size(), 1u) << c.name;
            EXPECT_EQ(targets.calls[0].target, c.target) << c.name;
            EXPECT_EQ(targets.calls[0].message, c.message) << c.name;
            // Every dispatched message must be handed over with the guard flag set.
            EXPECT_TRUE(targets.calls[0].guard) << c.name;
        }
        // Sending must be switched back on after every dispatch, ignored messages included, or
        // later sends would be lost.
        EXPECT_FALSE(Session::SendSuppressed) << c.name;
    }
}

TEST_F(Protocol, GlobalDumpSaysOnLineOnlyWhileTheSetupWindowExists) {
    // With the setup window closed, the global dump is still dispatched but writes no status,
    // which is why three calls are counted below.
    InstrumentProtocol::DispatchSysex(message({0xF0, 0x01, 0x25, 0x0F}, 39));
    EXPECT_TRUE(host.setupStatus.empty());
    MidiMessages::MidiSetupOpen = 1;
    InstrumentProtocol::DispatchSysex(message({0xF0, 0x01, 0x25, 0x0F}, 39));
    InstrumentProtocol::DispatchSysex(message({0xF0, 0x01, 0x27, 0x0F}, 39));
    EXPECT_EQ(host.setupStatus, (std::vector<std::string>{"WALDORF:  Zuziv Desktop ON-LINE",
                                                          "WALDORF:  Zuziv Keyboard ON-LINE"}));
    EXPECT_EQ(targets.calls.size(), 3u);
}

TEST_F(Protocol, IdentityReplyTexts) {
    const struct {
        std::uint8_t family;
        std::size_t length;
        std::vector<std::string> status;
    } cases[] = {
        {0x25, 15, {" VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5"}},
        {0x27, 15, {" VEV - Zuziv Keyboard - Main Software version: 1.3 Voice Software version: 1.5"}},
        {0x28, 15, {"Connected - Device Unknown"}},
        {0x25, 13, {" VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5"}},
        {0x25, 12, {}},  // too short for the voice version
        {0x25, 5, {}},
    };
    for (const auto& c : cases) {
        host.setupStatus.clear();
        // Index 6 carries the case's family byte. The resize cuts the reply to the case's length:
        // 13 bytes still give the full text, while 12 give none.
        Bytes reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, c.family, 0x00, 0x00, 0x00, 0x13, 0x05, 0x01, 0x00, 0xF7};
        reply.resize(c.length);
        InstrumentProtocol::DispatchSysex(reply);
        EXPECT_EQ(host.setupStatus, c.status) << int(c.family) << " " << c.length;
        // A reply that is too short or unknown must not leave sending switched off either.
        EXPECT_FALSE(Session::SendSuppressed);
    }
}

TEST_F(Protocol, FormatNameFitsSixteenBytes) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Bass", "Bass            "},
        {"Exactly16Bytes!!", "Exactly16Bytes!!"},
        {"ABCDEFGHIJKLMNOPQRST", "EFGHIJKLMNOPQRST"},
        {"", "                "},
    };
    // Short names are padded with spaces to 16 bytes, and longer ones keep their last 16: the
    // 20-letter case loses its first four letters.
    for (const auto& c : cases) EXPECT_EQ(InstrumentProtocol::FitName(c.in), c.out) << c.in;
}

TEST_F(Protocol, DisplayExclListsHexWithoutLeadingZeros) {
    // Each byte is printed in uppercase hex without a leading zero, separated by single spaces; an
    // empty message gives an empty string.
    EXPECT_EQ(InstrumentProtocol::HexText({0xF0, 0x01, 0x25, 0x03, 0xF7}), "F0 1 25 3 F7");
    EXPECT_EQ(InstrumentProtocol::HexText({0x00, 0x0A}), "0 A");
    EXPECT_EQ(InstrumentProtocol::HexText({}), "");
}
}
