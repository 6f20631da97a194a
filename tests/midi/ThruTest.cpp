// The controller keyboard and the virtual input are forwarded to the
// instrument, each message with its own length.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "midi/MidiInput.h"

namespace {
using Thru = MidiTest;

TEST_F(Thru, KeyboardMessagesAreForwardedWholeAndEchoed) {
    const Bytes sysex = SysexOfLength(40);
    KeyboardInput keyboard;
    keyboard.Event_Read({{0x90, 60, 100, 0xC0, 7}, {0xD0, 30}, Bytes(sysex.begin(), sysex.begin() + 10)});
    keyboard.Event_Read({Bytes(sysex.begin() + 10, sysex.end()), {0xE0, 0, 64}});
    Advance(milliseconds(60));
    const std::vector<Bytes> wire{{0x90, 60, 100}, {0xC0, 7}, {0xD0, 30}, sysex, {0xE0, 0, 64}};
    EXPECT_EQ(port.ToInstrument(), wire);
    // System Exclusive is copied only while VirtualSysex.
    EXPECT_EQ(port.ToVirtualSource(), (std::vector<Bytes>{{0x90, 60, 100}, {0xC0, 7}, {0xD0, 30}, {0xE0, 0, 64}}));
}

TEST_F(Thru, KeyboardNotesAlsoLightThePiano) {
    host.pianoOpened = true;
    KeyboardInput keyboard;
    keyboard.Event_Read({{0x90, 60, 100}, {0x90, 60, 0}, {0x81, 62, 0}});
    EXPECT_EQ(host.piano, (std::vector<std::string>{"on 60", "off 60"}));
    EXPECT_EQ(port.ToInstrument().size(), 3u);
}

TEST_F(Thru, SystemMessagesPassOnlyWithForwardSystem) {
    for (const bool clockOn : {false, true}) {
        port.sent.clear();
        MidiMessages::ForwardSystem = clockOn;
        KeyboardInput keyboard;
        VirtualInput virtualInput;
        keyboard.Event_Read({{0xF8}, {0xF2, 1, 2}});
        virtualInput.Event_Read({{0xFA}, {0xF3, 4}});
        const std::vector<Bytes> expected =
            clockOn ? std::vector<Bytes>{{0xF8}, {0xF2, 1, 2}, {0xFA}, {0xF3, 4}} : std::vector<Bytes>{};
        EXPECT_EQ(port.ToInstrument(), expected) << clockOn;
    }
}

TEST_F(Thru, VirtualInputIsNeverEchoedAndForwardsSysexOnlyWithVirtualSysex) {
    const Bytes sysex = SysexOfLength(300);
    for (const bool vsysex : {false, true}) {
        port.sent.clear();
        MidiMessages::VirtualSysex = vsysex;
        VirtualInput virtualInput;
        virtualInput.Event_Read({{0xB0, 7, 100}, Bytes(sysex.begin(), sysex.begin() + 128)});
        virtualInput.Event_Read({Bytes(sysex.begin() + 128, sysex.end()), {0x80, 60, 0}, {0x91, 1, 1}});
        Advance(milliseconds(100));
        std::vector<Bytes> expected{{0xB0, 7, 100}};
        if (vsysex) {  // paced like any System Exclusive send
            expected.emplace_back(sysex.begin(), sysex.begin() + 256);
            expected.emplace_back(sysex.begin() + 256, sysex.end());
        }
        expected.push_back({0x80, 60, 0});
        expected.push_back({0x91, 1, 1});
        EXPECT_EQ(port.ToInstrument(), expected) << vsysex;
        EXPECT_TRUE(port.ToVirtualSource().empty()) << vsysex;
    }
}

TEST_F(Thru, BrokenMessagesAreDropped) {
    KeyboardInput keyboard;
    keyboard.Event_Read({{0x90, 60}, {0x05, 0x06}, {0xB0, 0x90, 60, 1}, {0xF7}});
    EXPECT_EQ(port.ToInstrument(), (std::vector<Bytes>{{0x90, 60, 1}}));
}

// Exact bytes forwarded for what a keyboard may send: running status, real-time
// bytes between a status byte and its data, and a System Exclusive message
// that a status byte in a later packet leaves unfinished.
TEST_F(Thru, KeyboardStreamsAreForwardedMessageByMessage) {
    const struct {
        const char* name;
        bool clockOn;
        std::vector<Bytes> packets;
        std::vector<Bytes> wire;
    } cases[] = {
        {"running status, three notes", false, {{0x90, 60, 100, 62, 100, 64, 100}},
         {{0x90, 60, 100}, {0x90, 62, 100}, {0x90, 64, 100}}},
        {"running status, program changes", false, {{0xC1, 1, 2, 3}}, {{0xC1, 1}, {0xC1, 2}, {0xC1, 3}}},
        {"running status ends with the packet", false, {{0x90, 60, 100}, {62, 100}}, {{0x90, 60, 100}}},
        {"a half message under running status is dropped", false, {{0x90, 60, 100, 62}}, {{0x90, 60, 100}}},
        {"clock between status and data, clock off", false, {{0x90, 0xF8, 60, 100}}, {{0x90, 60, 100}}},
        {"clock between status and data, clock on", true, {{0x90, 0xF8, 60, 100}}, {{0xF8}, {0x90, 60, 100}}},
        {"running status survives a clock", true, {{0xB0, 7, 1, 0xF8, 7, 2}}, {{0xB0, 7, 1}, {0xF8}, {0xB0, 7, 2}}},
        {"System Exclusive cancels running status", false, {{0x90, 60, 100, 0xF0, 0x7D, 0xF7, 62, 100}},
         {{0x90, 60, 100}, {0xF0, 0x7D, 0xF7}}},
        {"a note in a later packet ends open System Exclusive", false,
         {{0xF0, 0x7D, 1, 2}, {0x90, 60, 100}, {3, 4, 0xF7}}, {{0x90, 60, 100}}},
    };
    for (const auto& c : cases) {
        port.sent.clear();
        MidiMessages::Output().Clear();
        MidiMessages::ForwardSystem = c.clockOn;
        KeyboardInput keyboard;
        for (const auto& packet : c.packets) keyboard.Event_Read({packet});
        Advance(milliseconds(100));
        EXPECT_EQ(port.ToInstrument(), c.wire) << c.name;
    }
}

// A flood of short System Exclusive messages through the thru inputs is
// capped; the editor's own request behind it is never dropped and goes out
// within the cap's pauses, not after the whole flood.
TEST_F(Thru, AForwardedFloodNeverHoldsBackTheEditorsOwnMessages) {
    MidiMessages::VirtualSysex = true;
    KeyboardInput keyboard;
    VirtualInput virtualInput;
    const Bytes small{0xF0, 0x7D, 0x01, 0xF7};
    for (int k = 0; k < 5000; ++k) {
        keyboard.Event_Read({small});
        virtualInput.Event_Read({small});
    }
    EXPECT_LE(MidiMessages::Output().Pending(), OutputQueue::ForwardedPauseLimit);
    const Bytes request{0xF0, 0x01, 0x25, 0x06, 0xF7};
    MidiMessages::Send_sysex(true, request);
    MidiMessages::Send_CC(true, 0xB0, 7, 100);
    // The one forwarded message sent at once, the capped backlog, then the request with its own pause.
    const milliseconds pauses = MidiMessages::SysexPause * static_cast<int>(OutputQueue::ForwardedPauseLimit + 2);
    Advance(pauses);
    const auto wire = port.ToInstrument();
    ASSERT_GE(wire.size(), 2u);
    EXPECT_EQ(wire[wire.size() - 2], request);
    EXPECT_EQ(wire.back(), (Bytes{0xB0, 7, 100}));
    EXPECT_EQ(MidiMessages::Output().Pending(), 0u);
    EXPECT_EQ(MidiMessages::Output().ForwardedPending(), 0u);

    // Once the backlog has gone, forwarding goes on.
    port.sent.clear();
    keyboard.Event_Read({{0x90, 60, 100}});
    EXPECT_EQ(port.ToInstrument(), (std::vector<Bytes>{{0x90, 60, 100}}));
}

// The editor's own messages are never dropped, whatever waits in the queue.
TEST_F(Thru, TheEditorsOwnMessagesAreNeverCapped) {
    for (int k = 0; k < 200; ++k) MidiMessages::Send_sysex(false, {0xF0, 0x7D, static_cast<std::uint8_t>(k & 0x7F), 0xF7});
    EXPECT_EQ(MidiMessages::Output().Pending(), 199u);
    Advance(milliseconds(200 * 50));
    EXPECT_EQ(port.ToInstrument().size(), 200u);
}
}
