// Exact bytes on the wire, the pieces and pauses of System Exclusive, the echo.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "core/Session.h"
#include "core/SharedState.h"

namespace {
using Output = MidiTest;

// The status byte is 0xB0 with the channel in its low nibble. Controller 99 carries parameter >>
// 7, controller 98 parameter & 0x7F, controller 6 value >> 7 and controller 38 value & 0x7F. For
// example, 386 = 3·128 + 2 gives 0x03 then 0x02. A parameter or value outside 0 to 16383 sends
// nothing.
TEST_F(Output, NrpnSplitsNumberAndValueIntoSevenBitHalves) {
    const struct {
        int channel, parameter, value;
        std::vector<Bytes> wire;
    } cases[] = {
        {0, 386, 5, {{0xB0, 99, 0x03}, {0xB0, 98, 0x02}, {0xB0, 6, 0x00}, {0xB0, 38, 0x05}}},
        {0, 127, 0, {{0xB0, 99, 0x00}, {0xB0, 98, 0x7F}, {0xB0, 6, 0x00}, {0xB0, 38, 0x00}}},
        {0, 128, 0, {{0xB0, 99, 0x01}, {0xB0, 98, 0x00}, {0xB0, 6, 0x00}, {0xB0, 38, 0x00}}},
        {15, 511, 511, {{0xBF, 99, 0x03}, {0xBF, 98, 0x7F}, {0xBF, 6, 0x03}, {0xBF, 38, 0x7F}}},
        {3, 16383, 16383, {{0xB3, 99, 0x7F}, {0xB3, 98, 0x7F}, {0xB3, 6, 0x7F}, {0xB3, 38, 0x7F}}},
        {0, -1, 0, {}},
        {0, 16384, 0, {}},
        {0, 0, 16384, {}},
        {0, 0, -5, {}},
    };
    for (const auto& c : cases) {
        port.sent.clear();
        PlayedNotes::MidiChannel = c.channel;
        // The channel comes from PlayedNotes::MidiChannel, not from an argument.
        MidiMessages::Send_NRPN(c.parameter, c.value);
        EXPECT_EQ(port.ToInstrument(), c.wire) << c.parameter << ", " << c.value;
        // Every controller of a parameter change is echoed.
        EXPECT_EQ(port.ToVirtualSource(), c.wire) << c.parameter << ", " << c.value;
    }
}

// With no port, the status text still appears. An out-of-range parameter shows no text at all.
TEST_F(Output, NrpnStatusTextIsShownBeforeSendingEvenWithoutAPort) {
    MidiMessages::Output().SetPort(nullptr);
    MidiMessages::Send_NRPN(386, 5);
    EXPECT_EQ(host.editorStatus, std::vector<std::string>{"Trn NRPN Index: 386 Val: 5"});
    MidiMessages::Send_NRPN(20000, 5);
    EXPECT_EQ(host.editorStatus.size(), 1u);
}

// Program change goes out as the status byte and the program. Send_CC masks each data byte to 7
// bits: 0x3C + 0x80 becomes 0x3C, and 300 becomes 300 & 0x7F = 0x2C. Only the program change asked
// for an echo, so it is the only message on the virtual source.
TEST_F(Output, ProgramChangeIsTwoBytesAndShortMessagesAreMasked) {
    MidiMessages::Send_PR(true, 0xC3, 5);
    MidiMessages::Send_CC(false, 0x90, 0x3C + 0x80, 300);
    EXPECT_EQ(port.ToInstrument(), (std::vector<Bytes>{{0xC3, 0x05}, {0x90, 0x3C, 0x2C}}));
    EXPECT_EQ(port.ToVirtualSource(), (std::vector<Bytes>{{0xC3, 0x05}}));
}

// Sizes of the pieces and the fake time each left at: a piece that ends with F7
// holds back everything behind it for 50 ms.
TEST_F(Output, SystemExclusiveGoesInPiecesWithAPauseAfterEachPieceThatEndsAMessage) {
    struct Piece {
        std::size_t size;
        int at;
    };
    // The F7 placed at index 255 is the last byte of the first 256-byte piece.
    Bytes endsAt256 = SysexOfLength(300);
    endsAt256[255] = 0xF7;
    const struct {
        const char* name;
        Bytes message;
        std::vector<Piece> pieces;
    } cases[] = {
        {"256", SysexOfLength(256), {{256, 0}}},
        {"257", SysexOfLength(257), {{256, 0}, {1, 0}}},
        {"298", SysexOfLength(298), {{256, 0}, {42, 0}}},
        {"300", SysexOfLength(300), {{256, 0}, {44, 0}}},
        {"300 with F7 at 256", endsAt256, {{256, 0}, {44, 50}}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        now = milliseconds(0);
        MidiMessages::Output().Clear();
        timerDue.clear();
        port.sent.clear();
        MidiMessages::Send_sysex(true, c.message);
        MidiMessages::Send_CC(false, 0xB0, 7, 100);  // must wait for the pause
        Advance(milliseconds(200));
        ASSERT_EQ(port.sent.size(), c.pieces.size() + 1) << c.name;
        Bytes joined;
        // The controller leaves 50 ms after the last piece, or at 0 for an empty message. For "300
        // with F7 at 256", the pieces leave at 0 and 50 and the controller at 100.
        int expectedPause = c.pieces.empty() ? 0 : c.pieces.back().at + 50;
        for (std::size_t k = 0; k < c.pieces.size(); ++k) {
            EXPECT_EQ(port.sent[k].bytes.size(), c.pieces[k].size) << c.name << " piece " << k;
            EXPECT_EQ(port.sent[k].at, milliseconds(c.pieces[k].at)) << c.name << " piece " << k;
            joined.insert(joined.end(), port.sent[k].bytes.begin(), port.sent[k].bytes.end());
        }
        EXPECT_EQ(joined, c.message) << c.name;
        EXPECT_EQ(port.sent.back().bytes, (Bytes{0xB0, 7, 100})) << c.name;
        EXPECT_EQ(port.sent.back().at, milliseconds(expectedPause)) << c.name;
    }
}

// The first message leaves at once, and its F7 holds everything behind it, so only one timer is
// armed, due at 50. At 50, the controller and the 6-byte message both leave, and that message's F7
// pushes the last controller to 100.
TEST_F(Output, CallsNeverBlockAndTheWireKeepsTheirOrder) {
    MidiMessages::Send_sysex(false, SysexOfLength(10));
    MidiMessages::Send_CC(false, 0xB0, 1, 1);
    MidiMessages::Send_sysex(false, SysexOfLength(6));
    MidiMessages::Send_CC(false, 0xB0, 1, 2);
    // Only the first message has gone; the rest wait for the timer.
    EXPECT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(MidiMessages::Output().Pending(), 3u);
    EXPECT_EQ(timerDue, std::vector<milliseconds>{milliseconds(50)});
    Advance(milliseconds(49));
    EXPECT_EQ(port.sent.size(), 1u);
    Advance(milliseconds(1));
    ASSERT_EQ(port.sent.size(), 3u);
    Advance(milliseconds(50));
    ASSERT_EQ(port.sent.size(), 4u);
    EXPECT_EQ(port.sent[1].bytes, (Bytes{0xB0, 1, 1}));
    EXPECT_EQ(port.sent[2].bytes, SysexOfLength(6));
    EXPECT_EQ(port.sent[3].bytes, (Bytes{0xB0, 1, 2}));
    EXPECT_EQ(port.sent[3].at, milliseconds(100));
}

// At shut-down no timer runs: what is queued goes out by waiting on the
// caller, pauses kept, until the waits reach the limit.
TEST_F(Output, FlushSendsWhatIsQueuedKeepingThePausesUpToTheLimit) {
    // The sleep moves the fake clock, so the send times show the pauses. A limit of 1000 allows
    // both 50 ms waits, 60 allows one and leaves a message, and 0 allows none and leaves two.
    const struct {
        int limit;
        std::vector<int> sentAt;
        std::size_t left;
    } cases[] = {
        {1000, {0, 50, 100}, 0},
        {60, {0, 50}, 1},
        {0, {0}, 2},
    };
    for (const auto& c : cases) {
        port.sent.clear();
        MidiMessages::Output().Clear();
        std::vector<int> waits;
        MidiMessages::Output().SetSleep([&](milliseconds span) {
            waits.push_back(static_cast<int>(span.count()));
            now += span;
        });
        const milliseconds start = now;
        for (int message = 0; message < 3; ++message) MidiMessages::Send_sysex(false, SysexOfLength(10));
        MidiMessages::Output().Flush(milliseconds(c.limit));
        std::vector<int> sentAt;
        for (const Sent& sent : port.sent) sentAt.push_back(static_cast<int>((sent.at - start).count()));
        EXPECT_EQ(sentAt, c.sentAt) << c.limit;
        EXPECT_EQ(MidiMessages::Output().Pending(), c.left) << c.limit;
        int waited = 0;
        for (int wait : waits) waited += wait;
        EXPECT_LE(waited, c.limit) << c.limit;
        now += milliseconds(50);
    }
}

// A short message is copied whenever an echo is asked for. A System Exclusive message is copied
// only when both the echo and VirtualSysex are on.
TEST_F(Output, EchoRules) {
    const struct {
        const char* name;
        bool vsysex;
        bool echo;
        bool sysex;
        bool copied;
    } cases[] = {
        {"short, echo", false, true, false, true},
        {"short, no echo", true, false, false, false},
        {"sysex, echo, VirtualSysex off", false, true, true, false},
        {"sysex, echo, VirtualSysex on", true, true, true, true},
        {"sysex, no echo, VirtualSysex on", true, false, true, false},
    };
    for (const auto& c : cases) {
        port.sent.clear();
        MidiMessages::VirtualSysex = c.vsysex;
        const Bytes message = c.sysex ? SysexOfLength(8) : Bytes{0xB0, 1, 64};
        if (c.sysex) MidiMessages::Send_sysex(c.echo, message);
        else MidiMessages::Send_CC(c.echo, 0xB0, 1, 64);
        Advance(milliseconds(60));
        EXPECT_EQ(port.ToInstrument(), std::vector<Bytes>{message}) << c.name;
        EXPECT_EQ(port.ToVirtualSource(), c.copied ? std::vector<Bytes>{message} : std::vector<Bytes>{}) << c.name;
    }
}

// Only request 5 carries the bank and program, giving 7 bytes; requests 6 and 14 are 5 bytes and
// ignore both. Byte 2 comes from the header built for the model. Request 7 puts nothing on the
// wire.
TEST_F(Output, DumpRequests) {
    const struct {
        int model, request, bank, program;
        Bytes wire;
    } cases[] = {
        {0x25, 5, 2, 127, {0xF0, 0x01, 0x25, 0x05, 0x02, 0x7F, 0xF7}},
        {0x27, 6, 0, 0, {0xF0, 0x01, 0x27, 0x06, 0xF7}},
        {0x25, 6, 2, 9, {0xF0, 0x01, 0x25, 0x06, 0xF7}},
        {0x27, 14, 2, 9, {0xF0, 0x01, 0x27, 0x0E, 0xF7}},
    };
    for (const auto& c : cases) {
        port.sent.clear();
        Session::BuildSysexHeader(c.model);
        InstrumentProtocol::SendRequest(c.request, c.bank, c.program);
        Advance(milliseconds(60));
        EXPECT_EQ(port.ToInstrument(), std::vector<Bytes>{c.wire}) << c.request;
        EXPECT_EQ(SharedState::LastSysexBuilt, c.wire) << c.request;
    }
    port.sent.clear();
    InstrumentProtocol::SendRequest(7, 0, 0);
    EXPECT_TRUE(port.sent.empty());
}

// Poll shows "Not Connected" first and then sends the universal device inquiry, which is also
// copied to the virtual source because VirtualSysex is on.
TEST_F(Output, PollSaysNotConnectedThenSendsTheDeviceInquiryEchoed) {
    MidiMessages::VirtualSysex = true;
    MidiMessages::Poll();
    EXPECT_EQ(host.setupStatus, std::vector<std::string>{"Not Connected"});
    const Bytes inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    EXPECT_EQ(port.ToInstrument(), std::vector<Bytes>{inquiry});
    EXPECT_EQ(port.ToVirtualSource(), std::vector<Bytes>{inquiry});
}
}
